/*
 * Carries out single stage actions for the first level's lesson, mostly by passing them on to the
 * cannon, the goals and the tutorial manager reached through GameController::instance. It keeps no
 * record of progress, so the order of the actions is up to the callers. The small components after
 * it receive a tap from an animation and choose between a hand and a cursor.
 */
#include "tutorials/props/intro_secuence.h"

#include "core/analytics/analytics_manager.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "play/controller/game_controller.h"
#include "tutorials/intro_tutorial.h"
#include "tutorials/level/landscape_tutorials_manager.h"

namespace glint {

void IntroSecuence::Describe(TypeBuilder<IntroSecuence>& type) {
    using Self = IntroSecuence;
    // Animations reach methods by these names, so a renamed string must be changed in the
    // templates too. Methods not listed here are for calls from code.
    type.Required("blackText", &Self::blackText)
        .Required("ball", &Self::ball)
        .Required("handCursor", &Self::handCursor)
        .Required("mask", &Self::mask)
        .Required("arrow", &Self::arrow)
        .Field("arrowposByaspect", &Self::arrowposByaspect)
        .Method("ShowOpacity", &Self::ShowOpacity)
        .Method("HideOpacity", &Self::HideOpacity)
        .Method("Shoot", &Self::Shoot)
        .Method("ShowDrawer", &Self::ShowDrawer)
        .Method("HighlightGoals", &Self::HighlightGoals);
}
GLINT_COMPONENT(IntroSecuence);

void IntroSecuence::OnStart() {
    AnalyticsManager::Instance()->CompleteTutorialStep("1_level1_swipe_tutorial_displayed");
}

void IntroSecuence::MoveArrow() {
    // Adds to the present position, so each call shifts the arrow again: with a curve value of
    // 0.5, x goes from 2 to 2.5 and then to 3.
    arrow->SetLocalPosition(arrow->LocalPosition() + Vec3(arrowposByaspect.Evaluate(Camera::Main()->Aspect()), 0, 0));
}

void IntroSecuence::RemoveHandCursorOnShoot() {
    Destroy(handCursor);
    // Takes only the tap component off this object; the object itself and this component stay.
    Destroy(Get<TutorialTap>());
}

void IntroSecuence::Shoot() { GameController::instance->cannon->ShootDummyBall(); }

void IntroSecuence::ShowDrawer() { GameController::instance->cannon->drawer->EnableDrawerRenderer(); }

void IntroSecuence::HighlightGoals() {
    GameController::instance->introTutorial->Get<LandscapeTutorialsManager>()->HighlightGoalsIntroTutorial();
}

void IntroSecuence::ModifyLayers(const std::string& layer, int sortingOrder) {
    const auto place = [&](Ref<Renderer> renderer) {
        if (!renderer) return;
        // A name that matches no layer falls back to Default without any notice.
        renderer->sortingLayer = EnumFromName<SortingLayer>(layer).value_or(SortingLayer::Default);
        renderer->sortingOrder = sortingOrder;
    };
    for (const Ref<SceneObject>& goal : GameController::instance->goals) {
        // A goal without a renderer of its own is skipped entirely, its particles included.
        // Particles are optional, which is why the lambda tests for null.
        if (!goal || !goal->Get<Renderer>()) continue;
        place(goal->Get<Renderer>());
        place(goal->GetInChildren<ParticleSystem>());
    }
}

void TutorialTap::Describe(TypeBuilder<TutorialTap>& type) { type.Method("PlayTapSound", &TutorialTap::PlayTapSound); }
GLINT_COMPONENT(TutorialTap);

void HandOrCursorTutorials::Describe(TypeBuilder<HandOrCursorTutorials>& type) {
    using Self = HandOrCursorTutorials;
    type.Field("hand", &Self::hand)
        .Field("cursor", &Self::cursor)
        .Field("handImage", &Self::handImage)
        .Field("cursorImage", &Self::cursorImage);
}
GLINT_COMPONENT(HandOrCursorTutorials);

void HandOrCursorTutorials::OnStart() {
    // The widget pair and the sprite pair are handled independently, and a pair with one half
    // missing is left as it is.
    if (handImage && cursorImage) {
        handImage->SetEnabled(true);
        cursorImage->SetEnabled(false);
    }
    if (hand && cursor) {
        hand->SetEnabled(true);
        cursor->SetEnabled(false);
    }
}

}  // namespace glint
