/*
 * Turns a level's goal count into a win, an offer of more balls or a close-up of the deciding
 * shot. RemainingGoalsUpdated stores the count against which OnTrajectoryPredicted measures each
 * prediction, so it must be kept up to date. The won flag sits in a world service, where the
 * static GameWon can read it, and is cleared when a mode is enabled.
 */
#include "play/modes/game_mode.h"

#include "elements/base/mortal_object.h"
#include "engine/scene/world.h"
#include "flight/balls/fireball.h"
#include "flight/shot/trajectory_data.h"
#include "play/controller/game_controller.h"
#include "play/finale/final_bounce_effect.h"

namespace glint {

namespace {

/// A near miss that is fewer steps away than this would be over before the camera had arrived.
constexpr int MIN_STEPS_TO_NEAR_MISS = 5;

struct Outcome {
    bool _gameWon = false;
};

bool IsOneHitAway(Ref<CollisionableObject> goal) {
    if (!goal || !goal->IsAlive()) return false;
    const auto mortal = goal.As<MortalObject>();
    // A goal that is not mortal counts as one hit away. A mortal one with a resistance of 3
    // qualifies after 2 hits, unless it is already dying.
    return !mortal || (!mortal->IsDying() && mortal->HitsResistance() - mortal->GetCurrentHits() < 2);
}

}  // namespace

bool GameMode::GameWon() { return World::Service<Outcome>()._gameWon; }

void GameMode::OnEnable() { World::Service<Outcome>()._gameWon = false; }

void GameMode::Win(Ref<SceneObject> decidingElement, Ref<Ball> decidingBall) {
    if (gameAlreadyLost || GameWon()) return;
    World::Service<Outcome>()._gameWon = true;
    gameController->Win(decidingElement, decidingBall);
}

void GameMode::ShowMoreBallsPopover() {
    gameController->ShowMoreBallsPopover();
    gameAlreadyLost = true;
}

void GameMode::NoMoreBalls() {
    if (!GameWon()) gameController->ShowMoreBallsPopover();
}

void GameMode::RemainingGoalsUpdated(int remaining) {
    // Stored before the early return, since predictions need the count even when the close-up is
    // not armed.
    remainingGoals = remaining;
    if (!finalBounceEffect || remaining <= 0 || remaining > remainingGoalsToActivateZoom) return;

    std::vector<Ref<CollisionableObject>> candidates;
    for (const Ref<SceneObject>& goal : gameController->goals) {
        const auto element = goal ? goal->Get<CollisionableObject>() : nullptr;
        if (!IsOneHitAway(element)) continue;
        element->ActivateEffectCheck(gameController->ballsAlive);
        candidates.push_back(element);
    }
    finalBounceEffect->ActivateEffectCheck(std::move(candidates));
}

void GameMode::OnTrajectoryPredicted(Ref<Ball> ball, const TrajectoryData* prediction) {
    if (!prediction) return finalBounceEffect->ZoomOut(false);
    if (GameWon()) return;

    const auto hit = std::ssize(prediction->goalsCollided);
    const bool wins = hit >= remainingGoals;
    // With 3 goals left, 2 hit and 1 narrowly missed comes close but does not win.
    const bool comesClose = hit + std::ssize(prediction->objectsCloseButNotCollided) >= remainingGoals;
    if (!wins && (!comesClose || ball.As<Fireball>())) {
        // A poor prediction for one ball must not end the close-up that follows another.
        const bool followingAnother = finalBounceEffect->IsZoomed() && finalBounceEffect->WinningBall() != ball;
        if (!followingAnother) finalBounceEffect->ZoomOut(false);
    } else if (wins || prediction->lastGoalPositionIndex >= MIN_STEPS_TO_NEAR_MISS) {
        finalBounceEffect->ZoomIn(ball, prediction->lastGoalInTrajectory, prediction->lastGoalPositionIndex, wins);
    }
}

}  // namespace glint
