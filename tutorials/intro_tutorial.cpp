/*
 * Holds the cannon back during a character intro and hands it over afterwards. Setup calls store
 * the ball count, the power-ups and the level root; LevelLoaded then triggers the cast's
 * animators, and VessaShowCannon passes the stored values to the cannon and the GameController.
 * Those values must therefore be in place before it runs.
 */
#include "tutorials/intro_tutorial.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/events.h"
#include "core/levels/level.h"
#include "engine/animation/animator.h"
#include "engine/scene/type_builder.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "tutorials/presentation/presentation_camera_util.h"

namespace glint {

namespace {

bool IsFirstLevel() {
    return Level::Instance()->IsLevelTutorial(Tutorials::INTRO, Level::Instance()->SelectedLevel().codifiedIndex);
}

}  // namespace

void IntroTutorial::Describe(TypeBuilder<IntroTutorial>& type) {
    type.Field("presentationCameraUtil", &IntroTutorial::presentationCameraUtil)
        .Field("fullScreenMask", &IntroTutorial::fullScreenMask);
}
GLINT_COMPONENT(IntroTutorial);

bool IntroTutorial::IsCharacterIntro() {
    return AppConfig::Instance()->Quality > QualityLevel::LOWEST && IsFirstLevel();
}

// At the lowest quality the first level has no character intro, yet control is still enabled once
// StartAnimationEnded arrives, because that listener depends on the level alone.
void IntroTutorial::OnStart() {
    if (IsCharacterIntro()) Messenger::AddListener(events::LevelLoaded, this, &IntroTutorial::OnLevelLoaded);
    if (IsFirstLevel()) {
        Messenger::AddListener(events::StartAnimationEnded, this,
                               [] { Messenger::Broadcast(events::EnableControl, true); });
    }
}

void IntroTutorial::OnLevelLoaded(Ref<Camera>) {
    for (const auto& [character, animator] : _cast) animator->SetTrigger("IntroTutorial");
    // With an empty cast no animator was triggered above, so the cannon is shown directly.
    if (_cast.empty()) After(0, [this] { VessaShowCannon(); });
}

void IntroTutorial::InitializeCannon(int numBalls, const std::vector<Booster>& startingPowerUps) {
    cannonNumBalls = numBalls;
    cannonStartingPowerUps = startingPowerUps;
}

void IntroTutorial::CannonLoaded(Ref<Animator> animator) {
    cannonAnimator = animator;
    cannonAnimator->SetTrigger("Hide");
}

void IntroTutorial::TrajectoryDrawerLoaded() {
    GameController::instance->cannon->drawer->inIntroSecuence = true;
    GameController::instance->cannon->drawer->HideNoAnim();
}

void IntroTutorial::VessaShowCannon() {
    // Null if CannonLoaded was never called; the rest of the handover then goes on without the
    // animation.
    if (cannonAnimator) cannonAnimator->SetTrigger("Show");
    GameController::instance->cannon->drawer->ShowTrajectory();
    GameController::instance->cannon->Initialize(cannonNumBalls, cannonStartingPowerUps);
    GameController::instance->EnterAnimation(level);
}

void IntroTutorial::HideBandsAndRestoreCamera() {
    if (presentationCameraUtil) presentationCameraUtil->RestoreCamera();
}

void IntroTutorial::HideMask() {
    if (fullScreenMask) fullScreenMask->SetActive(false);
}

}  // namespace glint
