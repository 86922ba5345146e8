/*
 * Counts the holes still closed by ice and wins when none is left. The count comes from the
 * level's table of resistances, not from the covers, so it is right even before they appear. They
 * are set up at once or, in levels with random goals, at the end of a sneeze. Snapshots hold the
 * count and the goal list, and also refresh the figures that decide whether one move can win.
 */
#include "play/modes/game_mode_holes.h"

#include <algorithm>
#include "core/bus/messenger.h"
#include "core/levels/level_data.h"
#include "elements/events.h"
#include "elements/holes/hole_cover.h"
#include "elements/undo/caretaker.h"
#include "engine/scene/type_builder.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "tutorials/characters/vessa_animation_controller.h"

namespace glint {

namespace {

constexpr float OFFER_DELAY = 1;

// The goal list is saved because each uncovered hole is erased from it.
struct GameModeHolesMemento : GameModeBaseMemento {
    std::vector<Ref<SceneObject>> goals;
};

}  // namespace

void GameModeHoles::Describe(TypeBuilder<GameModeHoles>& type) {
    // `NoMoreBalls` schedules the method by this name, so the two strings must match.
    type.Method("DelayedNoMoreBalls", &GameModeHoles::DelayedNoMoreBalls);
}
GLINT_COMPONENT(GameModeHoles);

void GameModeHoles::Init() {
    Messenger::AddListener(events::HoleHit, this, &GameModeHoles::UpdateGoal);
    Messenger::AddListener(events::HoleUncovered, this, &GameModeHoles::OnHoleUncovered);
    _holeCovers = Object()->GetInChildren<HoleCovers>();
    gameController->goals.clear();
    for (const Ref<HoleCover>& cover : _holeCovers->covers) gameController->goals.push_back(cover->Object());

    _holeCoversResistances = _holeCovers->ReadTable(SelectedLevel().extra.value_or(""));
    // Only a resistance of 2 or more counts as a covered hole: 0, 1, 2 and 3 give two.
    _coveredHoles = _initialCoveredHoles =
        static_cast<int>(std::ranges::count_if(_holeCoversResistances, [](int value) { return value >= 2; }));

    showFlurrikCovers = SelectedLevel().randomGoals > 0;
    if (showFlurrikCovers) {
        Messenger::AddListener(events::StartAnimationInProgress, this, &GameModeHoles::OnStartAnimationInProgress);
    } else {
        SetUpCovers();
    }
    UpdateGoal();
}

void GameModeHoles::OnStartAnimationInProgress(float) {
    // Unsubscribing first makes the sneeze start once, however often the message is sent.
    Messenger::RemoveListener(events::StartAnimationInProgress, this, &GameModeHoles::OnStartAnimationInProgress);
    StartRoutine(gameController->vessaController->SneezeHoles([this] {
        SetUpCovers();
        UpdateGoal();
    }));
}

void GameModeHoles::OnHoleUncovered(Ref<HoleCover> cover) {
    --_coveredHoles;
    std::erase(gameController->goals, cover->Object());
    UpdateGoal();
    if (_coveredHoles <= 0) Win(nullptr, nullptr);
}

void GameModeHoles::UpdateGoal() {
    ShowGoal(_initialCoveredHoles - _coveredHoles, _initialCoveredHoles);
    RemainingGoalsUpdated(_coveredHoles);
}

float GameModeHoles::GetRemainingGoalsPercentage() const {
    return PercentageLeft(_initialCoveredHoles - _coveredHoles, _initialCoveredHoles);
}

// The delay leaves a cover time to report its hole uncovered before the base rule runs.
void GameModeHoles::NoMoreBalls() { Schedule("DelayedNoMoreBalls", OFFER_DELAY); }

int GameModeHoles::RequiredHits() const {
    int hits = 0;
    for (const Ref<HoleCover>& cover : _holeCovers->covers)
        hits += std::max(cover->GetLives() - cover->GetCurrentHits(), 0);
    return hits;
}

// One hit must be enough both now and at the last snapshot. If a shot has just brought the need
// from two hits to one, this stays false until the next snapshot.
bool GameModeHoles::CanWinInOneMove() const {
    return RequiredHits() == 1 && lastCoveredHoles == 1 && lastRequiredHits == 1;
}

void GameModeHoles::OnSaveToMemento(Ref<Caretaker> caretaker) {
    auto& memento = caretaker->AddMemento<GameModeHolesMemento>(this);
    // Also renews the figures for `CanWinInOneMove`, which a restore leaves as they are.
    memento.numGoals = lastCoveredHoles = _coveredHoles;
    memento.goals = gameController->goals;
    lastRequiredHits = RequiredHits();
}

void GameModeHoles::RestoreFromMemento(const Memento& memento) {
    const auto& before = static_cast<const GameModeHolesMemento&>(memento);
    _coveredHoles = before.numGoals;
    gameController->goals = before.goals;
    UpdateGoal();
}

}  // namespace glint
