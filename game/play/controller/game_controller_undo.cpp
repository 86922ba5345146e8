// The controller's part in undo: its own snapshot, and starting the run.
#include <algorithm>

#include "core/bus/messenger.h"
#include "core/levels/level_data.h"
#include "elements/base/collisionable_object.h"
#include "elements/events.h"
#include "elements/undo/caretaker.h"
#include "engine/scene/scenes.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/cannon.h"
#include "play/controller/game_controller.h"
#include "play/modes/game_mode.h"
#include "play/scoring/score_manager.h"
#include "play/undo/undo_effects.h"
#include "ui/screen/score_container.h"

namespace glint {

namespace {

/// The heroine's spell takes this long.
constexpr float UNDO_DELAY = 0.8f;

struct GameControllerMemento : Memento {
    int score = 0;
    /// Before the turn's first ball left the cannon.
    int numBalls = 0;
    std::vector<Vec3> ballsToUndo;
    int scoreMultiplier = 1;
    /// Only where blizzards add goals.
    std::optional<std::vector<Ref<SceneObject>>> goals;
};

}  // namespace

bool GameController::IsThereSomethingToUndo() const { return _caretaker && _caretaker->IsThereSomethingToUndo(); }

void GameController::OnPowerUpSelected(PowerUpType powerUp) {
    ++powerupsUsed;
    if (powerUp != PowerUpType::UNDO || !IsThereSomethingToUndo() || GameWon || GameLost) return;
    // The turn stops now: until the run begins, nothing may be fired, scored or offered.
    undoInProgress = true;
    RecallBallsInFlight();
    Schedule("Undo", UNDO_DELAY);
}

void GameController::RecallBallsInFlight() {
    // Each death notes the place from which that ball will fly back. Balls inside a portal are inactive.
    const int queued = Layers::Named("BallPool");
    for (const Ref<Ball>& ball : Scenes::FindAll<Ball>(Search::All)) {
        if (ball->Object()->Layer() != queued && !ball->IsGone()) ball->Die({});
    }
}

void GameController::Undo() {
    undoInProgress = IsThereSomethingToUndo() && !GameWon && !GameLost;
    if (!undoInProgress) return;
    // A ball that was still on its way into the barrel has been fired by now.
    RecallBallsInFlight();
    undoEffects->Play(_caretaker->GetLastMemento(), [this] {
        if (SelectedLevel().type == LevelType::FIGHT_THE_FREEZING) ReplaceLostCovers();
        scoreManager->scoreContainer->OnMultiplierChanged({});
        undoInProgress = false;
        Messenger::Broadcast(events::UndoFinished);
    });
}

void GameController::OnSaveToMemento(Ref<Caretaker> caretaker) {
    auto& memento = caretaker->AddMemento<GameControllerMemento>(this);
    memento.score = scoreManager->Score();
    memento.numBalls = cannon->RemainingBalls() + 1;
    memento.ballsToUndo = ballsToUndo;
    memento.scoreMultiplier = scoreMultiplier;
    if (SelectedLevel().type == LevelType::FIGHT_THE_FREEZING) memento.goals = goals;
}

void GameController::RestoreFromMemento(const Memento& memento) {
    const auto& before = static_cast<const GameControllerMemento&>(memento);
    scoreManager->SetScore(before.score);
    scoreMultiplier = before.scoreMultiplier;

    const int surplus = cannon->RemainingBalls() + static_cast<int>(ballsToUndo.size()) - before.numBalls;
    if (surplus > 0) cannon->pool->RemoveBalls(surplus);
    ballsToUndo = before.ballsToUndo;

    if (!before.goals) return;
    for (const Ref<SceneObject>& goal : goals) {
        const bool coveredSince = std::ranges::find(*before.goals, goal) == before.goals->end();
        if (goal && coveredSince) goal->Get<CollisionableObject>()->DeleteCover();
    }
    goals = *before.goals;
}

void GameController::ReplaceLostCovers() {
    for (const Ref<SceneObject>& goal : goals) {
        if (goal) goal->Get<CollisionableObject>()->Cover(CoverType::SNOW, false, true);
    }
    gameMode->UpdateGoal();
}

}  // namespace glint
