/*
 * Compares the running score with a target and wins once it is reached and no ball is left alive.
 * Score messages and restored snapshots lead to the same check, and the points themselves stay
 * with the score manager.
 */
#include "play/modes/game_mode_score.h"

#include "core/bus/messenger.h"
#include "core/levels/level_data.h"
#include "elements/events.h"
#include "elements/undo/caretaker.h"
#include "engine/scene/type_builder.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/scoring/score_manager.h"
#include "ui/screen/goal_container.h"

namespace glint {

constexpr float BALLS_RECHECK = 0.05f;

GLINT_COMPONENT(GameModeScore);

void GameModeScore::Init() {
    Messenger::AddListener(events::ScoreChanged, this, &GameModeScore::OnScoreChanged);
    Messenger::AddListener(events::Scored, this, &GameModeScore::OnScored);
    // Without a target of its own, the level asks for its first star.
    goalScore = ReadNumber(SelectedLevel().extra.value_or(""), SelectedLevel().scores[0]);
    // Shows the goal at the start, and needs `goalScore` to be set by then.
    OnScoreChanged();
}

int GameModeScore::GetRemainingGoals() const { return goalScore - gameController->scoreManager->Score(); }

void GameModeScore::UpdateGoal() {
    RemainingGoalsUpdated(GetRemainingGoals());
    ShowGoal(GoalContainer::UNUSED, goalScore);
}

void GameModeScore::OnScored(Ref<Component> scorer, Ref<Ball> ball) {
    UpdateGoal();
    if (IsDecided() || GetRemainingGoals() > 0) return;
    // Marked before the wait, because points can still come in while balls fly and mustn't start a
    // second routine.
    MarkWon();
    StartRoutine(WinAfterLastBall(scorer, ball));
}

Routine GameModeScore::WinAfterLastBall(Ref<Component> scorer, Ref<Ball> ball) {
    // Waits at least once, even with no ball alive.
    do {
        co_await Seconds(BALLS_RECHECK);
    } while (gameController->numBallsAlive > 0);
    gameController->Win(scorer ? scorer->Object() : nullptr, ball);
}

// Nothing is added to the memento here, as a restore works from the current score.
void GameModeScore::OnSaveToMemento(Ref<Caretaker> caretaker) { caretaker->AddMemento(this); }

}  // namespace glint
