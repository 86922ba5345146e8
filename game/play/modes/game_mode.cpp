/*
 * Holds what the goal rules share: whether the level is won, how many goals are left, and when a
 * predicted shot earns a close-up. A mode reports its count to `RemainingGoalsUpdated`, and
 * `OnTrajectoryPredicted` later measures predictions against that stored number. The won flag
 * lives in a world service rather than in the mode, so the static `GameWon` can be asked without
 * an instance; `OnEnable` clears it.
 */
#include "play/modes/game_mode.h"

#include "core/helpers/strings.h"
#include "core/levels/level.h"
#include "elements/base/mortal_object.h"
#include "engine/host/log.h"
#include "engine/scene/world.h"
#include "flight/balls/fireball.h"
#include "flight/shot/trajectory_data.h"
#include "play/controller/game_controller.h"
#include "play/finale/final_bounce_effect.h"
#include "ui/screen/goal_container.h"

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
    // A living goal that is no MortalObject counts as one hit away. Otherwise, resistance 3 with 2
    // hits taken leaves 1 and qualifies, while 1 hit taken leaves 2 and does not.
    return !mortal || (!mortal->IsDying() && mortal->HitsResistance() - mortal->GetCurrentHits() < 2);
}

}  // namespace

bool GameMode::GameWon() { return World::Service<Outcome>()._gameWon; }

void GameMode::OnEnable() { World::Service<Outcome>()._gameWon = false; }

void GameMode::MarkWon() { World::Service<Outcome>()._gameWon = true; }

const LevelData& GameMode::SelectedLevel() { return Level::Instance()->SelectedLevel(); }

int GameMode::ReadNumber(std::string_view text, int fallback) {
    const std::optional<int> number = Strings::ParseInt(text);
    if (!number && !text.empty()) Log::Warning("{}: \"{}\" in its extra is no number.", SelectedLevel().name, text);
    return number.value_or(fallback);
}

float GameMode::PercentageLeft(int done, int total) {
    // 1 of 3 done is a share of 0.33, rounded to 33 percent, so 67 is left. The clamp keeps a
    // count beyond the total from going below 0.
    const float share = total > 0 ? Clamp01(static_cast<float>(done) / total) : 0;
    return 100 - RoundToInt(100 * share);
}

void GameMode::ShowGoal(int done, int total) const {
    gameController->goalContainer->SetGoal(SelectedLevel(), done, total);
}

void GameMode::Win(Ref<SceneObject> decidingElement, Ref<Ball> decidingBall) {
    if (IsDecided()) return;
    MarkWon();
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
    // Stored before the early return, because predictions are compared with it even while the
    // close-up is not armed.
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
    const bool comesClose = hit + std::ssize(prediction->objectsCloseButNotCollided) >= remainingGoals;
    // With 2 goals left, a path that hits 1 and passes close to another is a near miss; one that
    // hits 1 and passes none gives up the zoom. A Fireball gets no near miss. A near miss that
    // comes too soon neither starts nor ends a zoom.
    if (!wins && (!comesClose || ball.As<Fireball>())) {
        GiveUpZoom(ball);
    } else if (wins || prediction->lastGoalPositionIndex >= MIN_STEPS_TO_NEAR_MISS) {
        finalBounceEffect->ZoomIn(ball, prediction->lastGoalInTrajectory, prediction->lastGoalPositionIndex, wins);
    }
}

void GameMode::GiveUpZoom(Ref<Ball> ball) const {
    const bool followingAnother = finalBounceEffect->IsZoomed() && finalBounceEffect->WinningBall() != ball;
    if (!followingAnother) finalBounceEffect->ZoomOut(false);
}

}  // namespace glint
