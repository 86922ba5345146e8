/*
 * Dims the scenery during a character intro and decides whether the ground keeps its reflection.
 * The mask fades in at the start if cinema mode is on and a character intro is due, and stays
 * until the intro tutorial calls HideMask. The reflection switches itself off where it is not
 * wanted, at once or, on the paint level, after the start animation.
 */
#include "tutorials/intro/intro_staging.h"

#include "core/bus/messenger.h"
#include "elements/board.h"
#include "engine/animation/tween.h"
#include "engine/host/log.h"
#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "play/events.h"
#include "tutorials/intro_tutorial.h"
#include "tutorials/level/selected_tutorial.h"

namespace glint {

namespace {

/// In canvas units: behind the characters.
constexpr float MASK_DEPTH = 800;
constexpr float WIDE_ASPECT = 1.77f;

}  // namespace

void CinematicUtil::Describe(TypeBuilder<CinematicUtil>& type) {
    using Self = CinematicUtil;
    type.Field("introTutorial", &Self::introTutorial)
        .Field("fullScreenMask", &Self::fullScreenMask)
        .Field("targetAlphaMask", &Self::targetAlphaMask)
        .Field("animationDuration", &Self::animationDuration)
        .Field("animationCurve", &Self::animationCurve);
}
GLINT_COMPONENT(CinematicUtil);

void CinematicUtil::OnStart() {
    if (!introTutorial) return Log::Error("CinematicUtil: introTutorial is null");
    if (introTutorial->enableCinemaMode && IntroTutorial::IsCharacterIntro()) ShowMask();
}

void CinematicUtil::ShowMask() {
    if (!fullScreenMask) return Log::Error("CinematicUtil: opacityMask is null");
    opacityMaskImage = fullScreenMask->Get<Image>();
    if (!opacityMaskImage) return Log::Error("CinematicUtil: opacityMaskImage is null");
    fullScreenMask->SetLocalPosition({Vec2(fullScreenMask->LocalPosition()), MASK_DEPTH});
    fullScreenMask->SetActive(true);
    StartRoutine(Fade(true));
}

void CinematicUtil::HideMask() {
    // The image is checked first, so a call made before the mask was shown does not use up the
    // one-time flag.
    if (!opacityMaskImage || std::exchange(_hiding, true)) return;
    // A fade-in still running would go on writing the alpha and leave the mask active at its end.
    StopAllRoutines();
    StartRoutine(Fade(false));
}

Routine CinematicUtil::Fade(bool in) {
    // With the default of 110 the full strength is 110 / 255, about 0.43, and half of that at t =
    // 0.5.
    co_await Tween(
        animationDuration,
        [this, in](float t) { opacityMaskImage->SetAlpha(targetAlphaMask / 255 * (in ? t : 1 - t)); }, animationCurve);
    fullScreenMask->SetActive(in);
}

GLINT_COMPONENT(GroundReflection);

void GroundReflection::OnStart() {
    // A 16:9 screen has 1.778 and counts as wide; 4:3, at 1.33, keeps the reflection unless the
    // quality is the lowest.
    if (Camera::Main()->Aspect() < WIDE_ASPECT && Board::Quality() > QualityLevel::LOWEST) return;
    if (SelectedTutorial() != Tutorials::PAINT) return Vanish();
    Messenger::AddListener(events::StartAnimationEnded, this, &GroundReflection::Vanish);
}

void GroundReflection::Vanish() {
    Messenger::RemoveListener(events::StartAnimationEnded, this, &GroundReflection::Vanish);
    Object()->SetActive(false);
}

}  // namespace glint
