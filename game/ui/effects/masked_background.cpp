/*
 * Controls the sheet through its material, whose colour, main texture and vectors hold the whole
 * state of the dimming and the hole. The setters write there directly, so changes to the hole and
 * to the colour can be mixed freely. AnimateMask changes only the alpha and leaves the hole as it
 * was.
 */
#include "ui/effects/masked_background.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"

namespace glint {

void MaskedBackground::Describe(TypeBuilder<MaskedBackground>& type) {
    type.Required("circleSprite", &MaskedBackground::circleSprite)
        .Required("squareSprite", &MaskedBackground::squareSprite);
}
GLINT_COMPONENT(MaskedBackground);

Material& MaskedBackground::Sheet() const {
    // A widget graphic is preferred; without one the object needs a Renderer.
    if (const auto image = Get<MaterialGraphic>()) return *image->OwnMaterial();
    return *Get<Renderer>()->OwnMaterial();
}

Color MaskedBackground::BackgroundColor() const { return Sheet().MainColor(); }

void MaskedBackground::SetBackgroundColor(Color color) { Sheet().SetMainColor(color); }

void MaskedBackground::SetConfiguration(Vec3 position, MaskShape shape, Vec2 scale, bool show, bool worldPosition) {
    SetMaskPosition(position, worldPosition);
    Sheet().SetMainTexture(shape == MaskShape::CIRCLE ? circleSprite : squareSprite);
    Sheet().SetVector("_Scale", {scale, 0, 0});
    show ? ShowMask() : HideMask();
}

void MaskedBackground::SetMaskPosition(Vec3 position, bool worldPosition) {
    if (worldPosition) {
        const Ref<Camera> camera = Camera::Main();
        // Viewport coordinates from 0 to 1 become -1 to 1, and x is stretched by the aspect. At
        // aspect 2, the viewport point (0.75, 0.5) becomes (1, 0).
        position = (camera->WorldToViewport(position) * 2.f - 1.f) * Vec3(camera->Aspect(), 1, 1);
    }
    Sheet().SetVector("_Position", {position, 0});
}

void MaskedBackground::ShowMask() { Sheet().SetTextureScale("_MainTex", {1, 1}); }

// Texture, position and size stay set, so ShowMask brings back the same hole.
void MaskedBackground::HideMask() { Sheet().SetTextureScale("_MainTex", {0, 0}); }

void MaskedBackground::AnimateMask(float fromAlpha, float toAlpha, float animTime, Action callback) {
    // A fade still running is cut off here, and its callback does not run.
    StopAllRoutines();
    SetAlpha(fromAlpha);
    Object()->SetActive(true);
    StartRoutine(Fade(fromAlpha, toAlpha, animTime, std::move(callback)));
}

Routine MaskedBackground::Fade(float fromAlpha, float toAlpha, float animTime, Action callback) {
    // Fading from 0 to 0.8 in 1 second, with frames of 0.25, writes 0, 0.2, 0.4 and 0.6 before the
    // callback. An animTime of 0 writes nothing here and goes straight to the callback.
    for (float elapsed = 0; elapsed < animTime;) {
        SetAlpha(Lerp(fromAlpha, toAlpha, elapsed / animTime));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    if (callback) callback();
}

}  // namespace glint
