/*
 * Turns five slider shares into shader values and camera settings, live. OnStart places each
 * slider where its default falls in its range; each handler then goes the other way, from share to
 * value, writes the value to its target and prints it on that slider's label. Three handlers write
 * to the materials of the listed renderers, the other two to the main camera. Describe registers
 * the handlers by name, as nothing here connects them to the sliders.
 */
#include "platform/debug/warp_material_sliders.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"

namespace glint {
namespace {

// The slider needs a Label among its children, because the lookup's result is used without a
// check.
void Show(const Ref<Slider>& slider, std::string value) {
    slider->Object()->GetInChildren<Label>()->text = std::move(value);
}
void ShowDecimals(const Ref<Slider>& slider, float value) { Show(slider, fmt::format("{:.2f}", value)); }
// The cast drops the fraction from the text only: 88.9 reads as 88, while the target still
// receives 88.9.
void ShowWhole(const Ref<Slider>& slider, float value) { Show(slider, std::to_string(static_cast<int>(value))); }

}  // namespace

void WarpMaterialSliders::Describe(TypeBuilder<WarpMaterialSliders>& type) {
    type.Field("renderers", &WarpMaterialSliders::renderers)
        .Field("defaultExponent", &WarpMaterialSliders::defaultExponent)
        .Field("defaultDistance", &WarpMaterialSliders::defaultDistance)
        .Field("defaultAmount", &WarpMaterialSliders::defaultAmount)
        .Field("defaultFieldOfView", &WarpMaterialSliders::defaultFieldOfView)
        .Field("defaultCameraAngle", &WarpMaterialSliders::defaultCameraAngle)
        .Field("exponentSlider", &WarpMaterialSliders::exponentSlider)
        .Field("distanceSlider", &WarpMaterialSliders::distanceSlider)
        .Field("amountSlider", &WarpMaterialSliders::amountSlider)
        .Field("fieldOfViewSlider", &WarpMaterialSliders::fieldOfViewSlider)
        .Field("cameraAngleSlider", &WarpMaterialSliders::cameraAngleSlider)
        .Field("minExponent", &WarpMaterialSliders::minExponent)
        .Field("maxExponent", &WarpMaterialSliders::maxExponent)
        .Field("minDistance", &WarpMaterialSliders::minDistance)
        .Field("maxDistance", &WarpMaterialSliders::maxDistance)
        .Field("minAmount", &WarpMaterialSliders::minAmount)
        .Field("maxAmount", &WarpMaterialSliders::maxAmount)
        .Field("minFOV", &WarpMaterialSliders::minFOV)
        .Field("maxFOV", &WarpMaterialSliders::maxFOV)
        .Field("minAngle", &WarpMaterialSliders::minAngle)
        .Field("maxAngle", &WarpMaterialSliders::maxAngle)
        .Method("OnExponentValueChanged", &WarpMaterialSliders::OnExponentValueChanged)
        .Method("OnDistanceValueChanged", &WarpMaterialSliders::OnDistanceValueChanged)
        .Method("OnAmountValueChanged", &WarpMaterialSliders::OnAmountValueChanged)
        .Method("OnFOVValueChanged", &WarpMaterialSliders::OnFOVValueChanged)
        .Method("OnCameraAngleValueChanged", &WarpMaterialSliders::OnCameraAngleValueChanged);
}
GLINT_COMPONENT(WarpMaterialSliders);

void WarpMaterialSliders::OnStart() {
    // InverseLerp finds the share at which the handler's Lerp gives the default back: in a range
    // of 0 to 10, 3.61 sits at 0.361. The ranges are 0 to 0 until the scene fills them in, so they
    // must be set along with the defaults.
    exponentSlider->SetValue(InverseLerp(minExponent, maxExponent, defaultExponent));
    distanceSlider->SetValue(InverseLerp(minDistance, maxDistance, defaultDistance));
    amountSlider->SetValue(InverseLerp(minAmount, maxAmount, defaultAmount));
    fieldOfViewSlider->SetValue(InverseLerp(minFOV, maxFOV, defaultFieldOfView));
    cameraAngleSlider->SetValue(InverseLerp(minAngle, maxAngle, defaultCameraAngle));
}

// Hands the value back unchanged, so that a handler can write it and show it in one expression.
// With no renderers listed the label still follows the slider.
float WarpMaterialSliders::SetEverywhere(std::string_view property, float value) {
    for (const Ref<Renderer>& renderer : renderers) renderer->OwnMaterial()->SetFloat(property, value);
    return value;
}

void WarpMaterialSliders::OnExponentValueChanged(float share) {
    ShowDecimals(exponentSlider, SetEverywhere("_WarpExponent", Lerp(minExponent, maxExponent, share)));
}

void WarpMaterialSliders::OnDistanceValueChanged(float share) {
    ShowWhole(distanceSlider, SetEverywhere("_StartDistance", Lerp(minDistance, maxDistance, share)));
}

void WarpMaterialSliders::OnAmountValueChanged(float share) {
    ShowDecimals(amountSlider, SetEverywhere("_WarpAmount", Lerp(minAmount, maxAmount, share)));
}

void WarpMaterialSliders::OnFOVValueChanged(float share) {
    // Needs a main camera in the scene. The label reads the camera's own field, so it shows what
    // was set there.
    Camera::Main()->fieldOfView = Lerp(minFOV, maxFOV, share);
    ShowWhole(fieldOfViewSlider, Camera::Main()->fieldOfView);
}

void WarpMaterialSliders::OnCameraAngleValueChanged(float share) {
    const Ref<SceneObject> camera = Camera::Main()->Object();
    // Reads all three angles and replaces only x, so the camera keeps its heading and roll. These
    // are world angles, so the tilt doesn't depend on how a parent is turned.
    Vec3 angles = camera->WorldEuler();
    angles.x = Lerp(minAngle, maxAngle, share);
    camera->SetWorldEuler(angles);
    ShowWhole(cameraAngleSlider, angles.x);
}

}  // namespace glint
