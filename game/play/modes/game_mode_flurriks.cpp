/*
 * Counts creatures knocked off their tiles and wins once the level's total is reached. Knocks
 * arrive as messages and raise the count, while the death of the last ball in play ends a turn,
 * which either refills the board or lets the creatures hop. Both go through one routine that
 * restricts input while creatures move and loses the level if they can't. The count, the turn
 * counter and the list of creatures go into each snapshot, so an undo can take back newcomers too.
 */
#include "play/modes/game_mode_flurriks.h"

#include <algorithm>
#include "core/bus/messenger.h"
#include "core/levels/level_data.h"
#include "elements/creatures/flurrik.h"
#include "elements/creatures/random_flurriks.h"
#include "elements/events.h"
#include "elements/undo/caretaker.h"
#include "engine/host/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"

namespace glint {

namespace {

constexpr float MOVE_TIME = 1.3f;
/// Between new creatures being made and their getting tiles.
constexpr float REFILL_MARGIN = 0.1f;
/// Longer than from any knock to its count.
constexpr float KNOCK_GRACE = 1;

// The turn counter is kept along with the goals, so that an undone shot doesn't bring the next
// refill closer.
struct GameModeFlurriksMemento : Memento {
    int numFlurriksGoals = 0;
    int turns = 0;
    std::vector<Ref<Flurrik>> actualFlurriks;
};

}  // namespace

GLINT_COMPONENT(GameModeFlurriks);

// Settings are read first because the creature pool is initialised with the maximum found there.
void GameModeFlurriks::Init() {
    Messenger::AddListener(events::FlurrikDestroyed, this, &GameModeFlurriks::OnFlurrikDestroyed);
    Messenger::AddListener(events::FlurrikInFloor, this, &GameModeFlurriks::OnFlurrikInFloor);
    ReadSettings();
    _randomFlurriks = Object()->GetInChildren<RandomFlurriks>();
    _randomFlurriks->Init(_maxRamdonFlurriks);
    for (const Ref<Flurrik>& flurrik : Scenes::FindAll<Flurrik>()) gameController->goals.push_back(flurrik->Object());
    GetExtraInfo(SelectedLevel());
    UpdateGoal();
}

// A missing key falls back to its default: creatures stay put without "MOVE", and the board
// refills after every turn without "TURNS". Only these two are warned about.
void GameModeFlurriks::ReadSettings() {
    const LevelData::Amounts settings = SelectedLevel().flurriks.value_or(LevelData::Amounts());
    for (const char* key : {"MOVE", "TURNS"}) {
        if (!settings.contains(key)) Log::Warning("{}: its creatures lack \"{}\".", SelectedLevel().name, key);
    }
    _totalFlurriksGoals = settings.ValueOr("TOTAL", 0);
    _maxRamdonFlurriks = settings.ValueOr("MAX", 0);
    _moveFlurriks = settings.ValueOr("MOVE", 0) != 0;
    _turnsBetweenRefills = settings.ValueOr("TURNS", 1);
}

void GameModeFlurriks::UpdateGoal() {
    if (SelectedLevel().type == LevelType::FLURRIK) ShowGoal(_numFlurriksGoals, _totalFlurriksGoals);
    RemainingGoalsUpdated(GetRemainingGoals());
}

void GameModeFlurriks::OnFlurrikDestroyed(Ref<Flurrik> flurrik) {
    ++_numFlurriksGoals;
    UpdateGoal();
    if (GetRemainingGoals() <= 0) Win(flurrik->Object(), nullptr);
}

// Knocked creatures are those still listed but no longer live. With a total of 5, 8 listed and 3
// live make 5 knocked, so the win is coming. `std::cmp_greater_equal` compares the unsigned count
// with the signed total without converting either.
bool GameModeFlurriks::IsWinOnItsWay() const {
    const auto knocked = _randomFlurriks->actualFlurriks.size() - _randomFlurriks->LiveFlurriks().size();
    return knocked > 0 && std::cmp_greater_equal(knocked, _totalFlurriksGoals);
}

void GameModeFlurriks::NoMoreBalls() {
    if (!IsWinOnItsWay()) return GameModeCollisions::NoMoreBalls();
    After(KNOCK_GRACE, [this] { GameModeCollisions::NoMoreBalls(); });
}

void GameModeFlurriks::BallDied(Ref<Ball>) {
    // A shot with several balls is one turn, since only the death of its last ball gets past here.
    if (IsDecided() || gameController->undoInProgress || gameController->numBallsAlive > 0 || IsWinOnItsWay()) return;
    const auto creatures = Scenes::FindAll<Flurrik>();
    const bool anyAlive = std::ranges::any_of(creatures, [](Ref<Flurrik> flurrik) { return !flurrik->dead; });
    // The increment stands first so that the turn counts even when no creature is alive. With
    // "TURNS" at 3, two turns only move the creatures and the third refills.
    if (++_turns >= _turnsBetweenRefills || !anyAlive) {
        Refill(static_cast<int>(Scenes::FindAll<MortalObject>().size() - creatures.size()));
    } else if (_moveFlurriks) {
        StartRoutine(MoveFlurriks(true, 0));
    }
}

// Asks for no more creatures than there are free tiles, goals left or the level's maximum: 14
// tiles, 4 goals and a maximum of 6 give 4. No free tile at all loses the level.
void GameModeFlurriks::Refill(int freeTiles) {
    _turns = 0;
    if (freeTiles == 0) return gameController->Lose(LoseType::FRAGILE_OBJECT_BROKEN);
    const bool refilled = _randomFlurriks->RefillFlurriks(std::min(freeTiles, MaxRandomFlurriks()));
    // The wait is skipped only when nothing new came and the creatures move anyway.
    const float delay = refilled || !_moveFlurriks ? _randomFlurriks->flurriksRefillTime + REFILL_MARGIN : 0;
    StartRoutine(MoveFlurriks(_moveFlurriks, delay));
}

Routine GameModeFlurriks::MoveFlurriks(bool moveFlurriks, float delay) {
    if (delay > 0) co_await Seconds(delay);
    const std::vector<std::string> aimingOnly{"FingerMoved", "FingerUp"};
    Messenger::Broadcast(events::FilterMessages, aimingOnly, false);
    if (_randomFlurriks->MoveFlurriks(moveFlurriks)) {
        co_await Seconds(MOVE_TIME);
    } else {
        gameController->Lose(LoseType::FRAGILE_OBJECT_BROKEN);
    }
    // Reached after a loss as well, so the message filter never outlasts the routine.
    Messenger::Broadcast(events::FilterMessages, {}, false);
}

void GameModeFlurriks::OnSaveToMemento(Ref<Caretaker> caretaker) {
    auto& memento = caretaker->AddMemento<GameModeFlurriksMemento>(this);
    memento.numFlurriksGoals = _numFlurriksGoals;
    memento.turns = _turns;
    memento.actualFlurriks = _randomFlurriks->actualFlurriks;
}

void GameModeFlurriks::RestoreFromMemento(const Memento& memento) {
    const auto& before = static_cast<const GameModeFlurriksMemento&>(memento);
    _numFlurriksGoals = before.numFlurriksGoals;
    _turns = before.turns;
    // Creatures absent from the snapshot arrived after it: with A and B saved and A, B and C
    // listed, C is destroyed and dropped. Empty entries stay in the list.
    std::erase_if(_randomFlurriks->actualFlurriks, [&](Ref<Flurrik> flurrik) {
        const bool newcomer = flurrik && std::ranges::count(before.actualFlurriks, flurrik) == 0;
        if (newcomer) Destroy(flurrik->Object());
        return newcomer;
    });
    UpdateGoal();
}

}  // namespace glint
