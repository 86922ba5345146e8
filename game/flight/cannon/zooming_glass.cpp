/*
 * Shows a zoomed camera's picture in a lens that glides after the hit indicator. A long press or a
 * firm enough touch marks the lens active with its timer full, and the next `OnFrame` can then
 * fade it in. Dragging winds the timer back and, above `speedThreshold`, hides the lens but leaves
 * it active, so that it returns by itself after a pause; lifting the finger ends that.
 */
#include "flight/cannon/zooming_glass.h"

#include "core/bus/messenger.h"
#include "elements/board.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/events.h"

namespace glint {
namespace {

constexpr int PICTURE_PIXELS = 384;
constexpr float FADES_PER_SECOND = 6;
/// The movement that winds the timer back by a second, and how far back it can go.
constexpr float PIXELS_PER_SECOND_HELD = 200;
constexpr float MOST_HELD_BACK = -0.35f;
constexpr float LEAST_PRESSURE = 0.4f;

}  // namespace

void ZoomingGlass::Describe(TypeBuilder<ZoomingGlass>& type) {
    type.Field("magnifyingPower", &ZoomingGlass::magnifyingPower)
        .Field("size", &ZoomingGlass::size)
        .Required("zoomingGlass", &ZoomingGlass::zoomingGlass)
        .Required("renderTexture", &ZoomingGlass::renderTexture)
        .Required("border", &ZoomingGlass::border)
        .Required("zoomingCamera", &ZoomingGlass::zoomingCamera)
        .Required("cannonReference", &ZoomingGlass::cannonReference)
        .Field("followSpeed", &ZoomingGlass::followSpeed)
        .Field("speedThreshold", &ZoomingGlass::speedThreshold)
        .Field("timeToReappear", &ZoomingGlass::timeToReappear)
        .Field("floorHeight", &ZoomingGlass::floorHeight)
        .Method("AnimateAlpha", &ZoomingGlass::AnimateAlpha);
}
GLINT_COMPONENT(ZoomingGlass);

void ZoomingGlass::OnStart() {
    Messenger::AddListener(events::LongPress, this, &ZoomingGlass::OnLongPress);
    Messenger::AddListener(events::FingerMoved, this, &ZoomingGlass::OnFingerMoved);
    Messenger::AddListener(events::FingerDown, this, &ZoomingGlass::OnFingerDown);
    Messenger::AddListener(events::FingerUp, this, &ZoomingGlass::OnFingerUp);

    rect = zoomingGlass->Get<Widget>();
    canvasRect = zoomingGlass->Parent()->GetInParents<Widget>();
    zoomingGlass->SetLocalScale(size);
    // A greater power narrows the camera's view: size 1 gives 1 at power 2, and 0.5 at power 4.
    zoomingCamera->orthographicSize = size * 2 / magnifyingPower;
    renderTexture->texture = zoomingCamera->target = Texture::Target(PICTURE_PIXELS, PICTURE_PIXELS);
    // The lens shader fades by "_Alpha" alone.
    renderTexture->OwnMaterial()->SetFloat("_Alpha", 0);
}

Ref<SceneObject> ZoomingGlass::hitIndicator() const { return cannonReference->hitIndicator; }

bool ZoomingGlass::CanOpen() const { return !cannonReference->superAim && hitIndicator()->IsSelfActive(); }

Vec2 ZoomingGlass::PlaceOverIndicator() const {
    const Vec2 viewport = Camera::Main()->WorldToViewport(hitIndicator()->Position());
    return viewport * canvasRect->Size() - Vec2(0, rect->Height() / 2);
}

// The position is set outright, with no glide from the last place. The full timer lets `OnFrame`
// fade in a hidden lens without a wait, unless the indicator is below the floor.
void ZoomingGlass::ActivateZoomIn() {
    rect->SetAnchoredPosition(PlaceOverIndicator());
    active = true;
    activeTime = timeToReappear;
}

void ZoomingGlass::Deactivate() {
    touched = false;
    // Without an active lens only `touched` is cleared, so an ordinary lift of the finger starts
    // no fade.
    if (!std::exchange(active, false)) return;
    FadeTo(0);
    activeTime = 0;
    fix = false;
}

void ZoomingGlass::OnLongPress() {
    if (!CanOpen()) return;
    ActivateZoomIn();
    fix = true;
    zoomingGlass->SetLocalScale(size);
}

// Pressure from 0.4 to 1 maps to a scale from 0 to `size`, so 0.7 gives half. Full pressure sets
// `fix`, after which easing the finger no longer shrinks the lens.
void ZoomingGlass::OnForceTouchInProgress(float pressureRatio, float, bool) {
    if (!CanOpen() || fix || !touched) return;
    const float opening = InverseLerp(LEAST_PRESSURE, 1, pressureRatio);
    if (opening > 0) ActivateZoomIn();
    fix = opening == 1;
    zoomingGlass->SetLocalScale(opening * size);
}

void ZoomingGlass::OnFingerMoved(const Vec3& delta) {
    const Cannon& cannon = *cannonReference->cannon;
    // With a multiplier of 1, a move of 100 pixels takes back half a second.
    const float held = glm::length(delta) * cannon.screenSizeMultiplier / PIXELS_PER_SECOND_HELD;
    activeTime = std::max(activeTime - held, MOST_HELD_BACK);
    if (cannon.dynamicPrecision <= speedThreshold) return;
    // `active` stays set, so `OnFrame` brings the lens back once the timer has climbed from here
    // to `timeToReappear`: 1.35 seconds of rest with the default of 1.
    activeTime = MOST_HELD_BACK;
    if (!zoomingGlass->IsSelfActive()) return;
    FadeTo(0);
    fix = false;
}

void ZoomingGlass::OnFrame() {
    if (active || activeTime < 0) activeTime += Time::Delta();
    if (!active) return;

    const bool shown = zoomingGlass->IsSelfActive();
    if (hitIndicator()->Position().y < floorHeight) {
        if (shown) FadeTo(0);
    } else if (shown || activeTime < timeToReappear) {
        // Covers a share of the remaining gap, a fifth for a frame of 0.02 seconds at speed 10. A
        // hidden lens follows too while its timer runs.
        rect->SetAnchoredPosition(Lerp(rect->AnchoredPosition(), PlaceOverIndicator(), Time::Delta() * followSpeed));
    } else {
        FadeTo(1);
    }
}

void ZoomingGlass::FadeTo(float target) { StartRoutine(AnimateAlpha(target)); }

Routine ZoomingGlass::AnimateAlpha(float target) {
    if (target == 1) {
        zoomingGlass->SetActive(true);
        // Set as a fade in begins and cleared only when a fade out has ended, so `visible` holds
        // during both.
        _showing = this;
    }
    for (float t = 0; t <= 1; t += Time::Delta() * FADES_PER_SECOND) {
        // Blends from the alpha that the last pass left, so the fade closes in faster than a
        // straight blend would.
        ShowAlpha(Lerp(alpha, target, t));
        co_await NextFrame();
    }
    ShowAlpha(target);
    if (target == 0) {
        zoomingGlass->SetActive(false);
        _showing = nullptr;
    }
}

void ZoomingGlass::ShowAlpha(float value) {
    alpha = value;
    renderTexture->OwnMaterial()->SetFloat("_Alpha", alpha);
    border->color = Color::White().WithAlpha(alpha);
}

void ZoomingGlassOptimization::OnCreate() {
    const Ref<RawImage> lens = Get<RawImage>();
    if (lens && Board::Quality() == QualityLevel::LOWEST) lens->OwnMaterial()->SetShader("Custom/LensDistortionLight");
}
GLINT_COMPONENT(ZoomingGlassOptimization);

}  // namespace glint
