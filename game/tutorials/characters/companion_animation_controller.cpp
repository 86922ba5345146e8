/*
 * Picks a companion's animator controller by character and tutorial, then has the companion react
 * to power-ups. `OnCreate` loads the controller, and `OnStart` passes the animator to the intro
 * tutorial, if there is one, and begins listening for power-ups. A selected power-up that passes
 * the test in `OnPowerUpSelected` fires the "PowerUp" trigger a moment later.
 */
#include "tutorials/characters/companion_animation_controller.h"

#include "core/bus/messenger.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/events.h"
#include "play/events.h"
#include "tutorials/intro_tutorial.h"

namespace glint {
namespace {

constexpr float SECONDS_BETWEEN_WOWS = 20;
constexpr float WOW_DELAY = 0.25f;

/// Empty where the character keeps the controller of its template.
std::string_view ControllerFor(Character character, Tutorials tutorial) {
    using enum Tutorials;
    // Harrowin does not use this flag: he has intros for HEART and PAINT alone, so in INTRO and
    // HOLES he gets his everyday controller.
    const bool intro = tutorial == INTRO || tutorial == HEART || tutorial == HOLES || tutorial == PAINT;
    switch (character) {
        case Character::LIRRA: return intro ? "Lirra_With_Tutorial_Intro" : "Lirra_AnimationController";
        case Character::PUMBO: return intro ? "Pumbo_With_Holes_Intro" : "Pumbo_AnimationController";
        case Character::HARROWIN:
            if (tutorial == PAINT) return "Harrowin_With_Muskel_Intro";
            return tutorial == HEART ? "Harrowin_With_Heart_Intro" : "Harrowin_AnimationController";
        default: return {};
    }
}

}  // namespace

void CompanionAnimationController::Describe(TypeBuilder<CompanionAnimationController>& type) {
    type.Extends<CharacterAnimationController>()
        .Method("DoImpressed", &CompanionAnimationController::DoImpressed)
        .Method("IntroAnimLoaded", &CompanionAnimationController::IntroAnimLoaded);
}

void CompanionAnimationController::OnCreate() {
    CharacterAnimationController::OnCreate();
    if (const auto controller = ControllerFor(character, LevelTutorial()); !controller.empty()) {
        LoadController(controller);
    }
}

void CompanionAnimationController::OnStart() {
    CharacterAnimationController::OnStart();
    Messenger::AddListener(events::PowerUpSelected, this, &CompanionAnimationController::OnPowerUpSelected);
    if (introTutorial) introTutorial->CharacterLoaded(_animator, character);
}

void CompanionAnimationController::OnPowerUpSelected(PowerUpType powerUp) {
    // Only a wow that is let through restarts the wait: after one at 30 s, a power-up at 45 s is
    // ignored and one at 51 s counts. As `wowTime` starts at 0, none counts until the clock has
    // passed 20.
    if (powerUp == PowerUpType::FLURRIKS || Time::Now() - wowTime <= SECONDS_BETWEEN_WOWS) return;
    wowTime = Time::Now();
    Schedule("DoImpressed", WOW_DELAY);
}

GLINT_COMPONENT(CompanionAnimationController);

}  // namespace glint
