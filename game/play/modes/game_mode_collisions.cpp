/*
 * Counts hits on four kinds of goal and decides the level by the counts that its type asks for.
 * `Init` tallies the totals; a hit then runs through `CountHit`, the counter on screen and the win
 * check, in that order. Goals that are done with go into `processedGoals` and are ignored from
 * then on, but trolls stay out, since a further hit can change them back. A snapshot stores the
 * counts and also notes what `CanWinInOneMove` and `NoMoreBalls` need later.
 */
#include "play/modes/game_mode_collisions.h"

#include <algorithm>
#include "core/bus/messenger.h"
#include "core/levels/level_data.h"
#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "elements/events.h"
#include "elements/goals/torch.h"
#include "elements/goals/troll.h"
#include "elements/goals/troll_crystal.h"
#include "elements/undo/caretaker.h"
#include "engine/scene/type_builder.h"
#include "play/controller/game_controller.h"
#include "ui/screen/goal_container.h"

namespace glint {

namespace {

/// With torches left, the offer of more balls waits this long.
constexpr float TORCH_GRACE = 1.2f;

struct GameModeCollisionsMemento : Memento {
    int numYellowGoals = 0, numTorchGoals = 0, numTrollsCrystalsGoals = 0, numTrollsGoals = 0;
    int totalTrollsCrystalsGoals = 0;
    std::vector<Ref<CollisionableObject>> processedGoals;
};

bool NeedsSeveralHits(Ref<SceneObject> goal) {
    const auto mortal = goal && goal->IsActive() ? goal->Get<MortalObject>() : nullptr;
    // Resistance 3 with 1 hit taken needs two more, and 1 < 2 holds; with 2 taken, one is enough.
    // A covered goal qualifies whatever its hits.
    return mortal && (mortal->IsCovered() || mortal->GetCurrentHits() < mortal->HitsResistance() - 1);
}

}  // namespace

GLINT_COMPONENT(GameModeCollisions);

void GameModeCollisions::Init() {
    Messenger::AddListener(events::ObjectHit, this, &GameModeCollisions::OnObjectHit);
    Messenger::AddListener(events::TrollCrystalDestroyed, this, &GameModeCollisions::OnTrollCrystalDestroyed);
    for (const auto& element : Object()->GetAllInChildren<CollisionableObject>()) {
        if (!element->isGoal) continue;
        ++TotalOfKind(element);
        gameController->goals.push_back(element->Object());
    }
    // Needs the totals from the loop above, since the number of crystals to light is taken from
    // them.
    GetExtraInfo(SelectedLevel());
    UpdateGoal();
}

int& GameModeCollisions::TotalOfKind(Ref<CollisionableObject> goal) {
    // Returns a reference, so that `Init` can raise the matching total in place. Whatever is no
    // torch, crystal or troll counts as yellow.
    if (goal.As<Torch>()) return _totalTorchGoals;
    if (goal.As<TrollCrystal>()) return _totalTrollsCrystalsGoals;
    return goal.As<Troll>() ? _totalTrollsGoals : _totalYellowGoals;
}

void GameModeCollisions::GetExtraInfo(const LevelData& level) {
    if (level.type != LevelType::TROLLS_CRYSTALS) return;
    const int mayStayUnlit = ReadNumber(level.extra.value_or(""));
    // Of 5 crystals with "2" in the extra, 3 must be lit. A "9" is clamped to 5, so the target
    // never falls below 0.
    _minTrollCrystalGoals = _totalTrollsCrystalsGoals - std::clamp(mayStayUnlit, 0, _totalTrollsCrystalsGoals);
}

void GameModeCollisions::OnObjectHit(Ref<CollisionableObject> element, Ref<Ball> ball) {
    if (!element->isGoal || std::ranges::count(processedGoals, element) > 0) return;
    if (CountHit(element)) processedGoals.push_back(element);
    UpdateGoal();
    if (IsDecided() || !IsLevelWon(SelectedLevel().type)) return;
    Board::PlaySound(&GameSounds::lastHit);
    Win(element->Object(), ball);
}

bool GameModeCollisions::CountHit(Ref<CollisionableObject> goal) {
    // Trolls and crystals report a hit before it changes them; tiles report it after.
    if (const auto troll = goal.As<Troll>()) {
        // The flag still shows the state before this hit: a lit troll is about to be lost from the
        // count, a dark one to join it.
        _numTrollsGoals += troll->isIlluminated ? -1 : 1;
        return false;
    }
    if (const auto crystal = goal.As<TrollCrystal>()) {
        // Only the first hit on a crystal counts, when it has none behind it yet.
        if (crystal->GetActualHits() != 0) return false;
        ++_numTrollsCrystalsGoals;
    } else if (goal.As<Torch>()) {
        ++_numTorchGoals;
    } else if (const auto tile = goal.As<MortalObject>()) {
        // A tile that is not spent stays out of `processedGoals`, so that its later hits get here
        // again.
        if (!tile->IsSpent()) return false;
        ++_numYellowGoals;
    }
    return true;
}

void GameModeCollisions::OnTrollCrystalDestroyed() {
    // Both counts fall, so the remaining goals, their difference, stay the same, while the number
    // required does not move. With 5 crystals and 3 required, two losses leave 3 and play goes on;
    // a third leaves 2 and the level is lost.
    --_numTrollsCrystalsGoals;
    --_totalTrollsCrystalsGoals;
    UpdateGoal();
    if (_totalTrollsCrystalsGoals < _minTrollCrystalGoals) gameController->Lose(LoseType::TROLL_CRYSTAL_DESTROYED);
}

bool GameModeCollisions::IsLevelWon(LevelType type) const {
    using enum LevelType;
    switch (type) {
        case COLORED: return _numYellowGoals >= _totalYellowGoals;
        case TORCH: return _numTorchGoals >= _totalTorchGoals;
        case COLORED_AND_TORCH: return IsLevelWon(COLORED) && IsLevelWon(TORCH);
        case TROLLS_CRYSTALS: return _numTrollsCrystalsGoals >= _minTrollCrystalGoals;
        case TROLLS: return _numTrollsGoals >= _totalTrollsGoals;
        default: return false;
    }
}

void GameModeCollisions::UpdateGoal() {
    using enum LevelType;
    switch (SelectedLevel().type) {
        case COLORED: ShowGoal(_numYellowGoals, _totalYellowGoals); break;
        case TORCH: ShowGoal(_numTorchGoals, _totalTorchGoals); break;
        // Shows the number required, whereas `MainTally` takes in all crystals: with 2 of 5 lit
        // and 3 required, the counter reads 2 of 3, yet 3 goals remain.
        case TROLLS_CRYSTALS: ShowGoal(_numTrollsCrystalsGoals, _minTrollCrystalGoals); break;
        case TROLLS: ShowGoal(_numTrollsGoals, _totalTrollsGoals); break;
        case COLORED_AND_TORCH:
            gameController->goalContainer->SetGoal(SelectedLevel(), _numYellowGoals, _totalYellowGoals, _numTorchGoals,
                                                   _totalTorchGoals);
            break;
        default: break;
    }
    RemainingGoalsUpdated(GetRemainingGoals());
}

GameModeCollisions::Tally GameModeCollisions::MainTally() const {
    // Goes by the kinds present, not by the level type, and the first match wins. Torches are
    // added to tiles, but are left out beside trolls or crystals when there are no tiles.
    if (_totalYellowGoals > 0) {
        return {_totalTorchGoals > 0 ? "Blocks&Torches" : "Blocks", _numYellowGoals + _numTorchGoals,
                _totalYellowGoals + _totalTorchGoals};
    }
    if (_totalTrollsGoals > 0) return {"Trolls", _numTrollsGoals, _totalTrollsGoals};
    if (_totalTrollsCrystalsGoals > 0) return {"TrollGems", _numTrollsCrystalsGoals, _totalTrollsCrystalsGoals};
    if (_totalTorchGoals > 0) return {"Torches", _numTorchGoals, _totalTorchGoals};
    return {};
}

int GameModeCollisions::GetRemainingGoals() const {
    const Tally tally = MainTally();
    return tally.total - tally.done;
}

float GameModeCollisions::GetRemainingGoalsPercentage() const {
    const Tally tally = MainTally();
    return PercentageLeft(tally.done, tally.total);
}

bool GameModeCollisions::CanWinInOneMove() const {
    // One torch and one tile pass, as does a lone tile that needs two hits, since it counts as 2.
    // Two torches fail, whatever the tiles.
    return lastRemainingTorches <= 1 && lastRemainingYellowGoals + lastRemainingTorches <= 2;
}

void GameModeCollisions::NoMoreBalls() {
    if (lastRemainingTorches <= 0) return GameMode::NoMoreBalls();
    // The base asks again whether the level is won, so a win during the wait spares the player the
    // offer.
    After(TORCH_GRACE, [this] { GameMode::NoMoreBalls(); });
}

void GameModeCollisions::OnSaveToMemento(Ref<Caretaker> caretaker) {
    auto& memento = caretaker->AddMemento<GameModeCollisionsMemento>(this);
    memento.numYellowGoals = _numYellowGoals;
    memento.numTorchGoals = _numTorchGoals;
    memento.numTrollsCrystalsGoals = _numTrollsCrystalsGoals;
    memento.numTrollsGoals = _numTrollsGoals;
    memento.totalTrollsCrystalsGoals = _totalTrollsCrystalsGoals;
    memento.processedGoals = processedGoals;

    // Two tiles left, one of them needing two hits, give 2 + 1 = 3, too many for one move.
    const auto tough = static_cast<int>(std::ranges::count_if(gameController->goals, NeedsSeveralHits));
    lastRemainingYellowGoals = _totalYellowGoals - _numYellowGoals + tough;
    lastRemainingTorches = _totalTorchGoals - _numTorchGoals;
}

void GameModeCollisions::RestoreFromMemento(const Memento& memento) {
    const auto& before = static_cast<const GameModeCollisionsMemento&>(memento);
    _numYellowGoals = before.numYellowGoals;
    _numTorchGoals = before.numTorchGoals;
    _numTrollsCrystalsGoals = before.numTrollsCrystalsGoals;
    _numTrollsGoals = before.numTrollsGoals;
    // Restored along with the counts because a destroyed crystal lowers it; the other totals stay
    // as `Init` found them.
    _totalTrollsCrystalsGoals = before.totalTrollsCrystalsGoals;
    processedGoals = before.processedGoals;
    UpdateGoal();
}

}  // namespace glint
