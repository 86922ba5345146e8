/*
 * Two small components pass one value to a shader each frame. The third films a canvas into a
 * texture and blurs it by how far a rotator has turned since the last frame. It makes its texture
 * and its own material at start, joins camera and canvas anew each frame, and parts them when
 * disabled, so enabling it again needs no second setup.
 */
#include "ui/effects/shader_effects.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace glint {
namespace {

constexpr int FILM_PIXELS = 512;
constexpr float WIDE_ASPECT = 1.7f, WIDE_FILM_SIZE = 1.75f, NARROW_FILM_SIZE = 1.45f;

// A quaternion and its negative are the same rotation, hence the absolute value. Rounding can push
// the product past 1, where acos has no result, so turns under about 0.16 degrees count as none.
float DegreesBetween(const Quat& a, const Quat& b) {
    const float halfCosine = std::abs(glm::dot(a, b));
    return halfCosine > 0.999999f ? 0 : Degrees(2 * std::acos(halfCosine));
}

}  // namespace

void RadialBlur::Describe(TypeBuilder<RadialBlur>& type) {
    type.Required("rotator", &RadialBlur::rotator)
        .Required("material", &RadialBlur::material)
        .Field("maxSpeed", &RadialBlur::maxSpeed)
        .Field("amount", &RadialBlur::amount)
        .Field("cam", &RadialBlur::cam)
        .Required("uiCanvas", &RadialBlur::uiCanvas);
}
GLINT_COMPONENT(RadialBlur);

void RadialBlur::OnEnable() { StartRoutine(ShowOnceFilmed()); }

Routine RadialBlur::ShowOnceFilmed() {
    // Lets the camera film first. The component may have been disabled meanwhile, so `IsLive`
    // decides.
    co_await EndOfFrame();
    Get<RawImage>()->SetEnabled(IsLive());
}

void RadialBlur::OnStart() {
    // The clone keeps this image's blur out of others that use the same material.
    Get<RawImage>()->material = material = material->Clone();
    renderTex = Texture::Target(FILM_PIXELS, FILM_PIXELS);
    material->SetTexture("_RenderTexture", renderTex);
    if (!cam) cam = Get<Camera>();
    cam->target = renderTex;
    cam->orthographicSize = Camera::Main()->Aspect() >= WIDE_ASPECT ? WIDE_FILM_SIZE : NARROW_FILM_SIZE;
    cam->SetAspect(1);
    // Without this the first frame would measure a turn from an unset rotation.
    lastRotation = rotator->LocalRotation();
}

void RadialBlur::OnFrame() {
    const float turned =
        DegreesBetween(std::exchange(lastRotation, rotator->LocalRotation()), rotator->LocalRotation());
    material->SetFloat("_Blur", std::min(turned * amount * Time::Delta(), maxSpeed));
    cam->SetEnabled(true);
    uiCanvas->camera = cam;
}

void RadialBlur::OnDisable() {
    if (const auto image = Get<RawImage>()) image->SetEnabled(false);
    if (cam) cam->SetEnabled(false);
    if (uiCanvas) uiCanvas->camera = nullptr;
}

void RadialBlur::OnDestroy() {
    // The camera's whole object goes, so nothing that must last longer may share it.
    if (cam) Destroy(cam->Object());
}

void CircularClipHelper::Describe(TypeBuilder<CircularClipHelper>& type) {
    type.Field("clipScale", &CircularClipHelper::clipScale).Required("material", &CircularClipHelper::material);
}
GLINT_COMPONENT(CircularClipHelper);

void CircularClipHelper::OnFrame() { material->SetFloat("_ClippingScale", clipScale); }

void ClippingAndSaturationHelper::Describe(TypeBuilder<ClippingAndSaturationHelper>& type) {
    type.Field("clippingOffset", &ClippingAndSaturationHelper::clippingOffset)
        .Required("material", &ClippingAndSaturationHelper::material);
}
GLINT_COMPONENT(ClippingAndSaturationHelper);

void ClippingAndSaturationHelper::OnFrame() { material->SetTextureOffset("_Clipping", clippingOffset); }

}  // namespace glint
