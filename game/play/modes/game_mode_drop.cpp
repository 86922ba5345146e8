/*
 * Counts the gems that drop and wins when all have, while it puts off the offer of more balls
 * until the board is still. `NoMoreBalls` starts a wait for dying elements or for moving gems, and
 * either wait ends by calling it again, so that the board is judged afresh. When the offer is
 * made, the gems are held in place until the player goes on. The last gem or an undo stops a wait
 * still running.
 */
#include "play/modes/game_mode_drop.h"

#include <algorithm>
#include "core/bus/messenger.h"
#include "core/levels/level_data.h"
#include "elements/base/mortal_object.h"
#include "elements/bodies/troll_gem.h"
#include "elements/events.h"
#include "elements/holes/hole_covers.h"
#include "elements/undo/caretaker.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/events.h"

namespace glint {

namespace {

constexpr float SETTLE_RECHECK = 0.1f;
constexpr float PAUSE_AFTER_SETTLING = 0.25f;

/// At random, but as evenly as they go round.
void DealColors(std::vector<Ref<TrollGem>> gems) {
    if (gems.empty() || gems[0]->colors.empty()) return;
    const int count = static_cast<int>(gems.size()), colors = static_cast<int>(gems[0]->colors.size());
    // With a single gem, `i % colors` would be 0 and the color the same each time.
    if (count == 1) return gems[0]->SetSprite(Random::Range(0, colors));
    for (int i = 0; i < count; ++i) {
        // Shuffles while dealing: seven gems in three colors get 3, 2 and 2, and chance decides
        // which gem gets which.
        std::swap(gems[i], gems[Random::Range(i, count)]);
        gems[i]->SetSprite(i % colors);
    }
}

}  // namespace

GLINT_COMPONENT(GameModeDrop);

void GameModeDrop::Init() {
    Messenger::AddListener(events::DroppableObjectDrop, this, &GameModeDrop::OnDroppableObjectDrop);
    Messenger::AddListener(events::CloseMoreBallsPopUp, this, &GameModeDrop::OnCloseMoreBallsPopUp);
    Messenger::AddListener(events::PowerUpSelected, this, [this](PowerUpType powerUp) {
        // A wait left running would go on to offer more balls after the turn had been taken back.
        if (powerUp == PowerUpType::UNDO) StopAllRoutines();
    });

    _droppables = Object()->GetAllInChildren<DroppableObject>();
    const auto gems = Object()->GetAllInChildren<TrollGem>();
    _totalGoals = static_cast<int>(gems.size());
    UpdateGoal();
    gameController->goals.clear();
    for (const Ref<TrollGem>& gem : gems) gameController->goals.push_back(gem->Object());
    DealColors(gems);

    const auto holeCovers = Object()->GetInChildren<HoleCovers>();
    // In these levels the extra text is the table of hole covers, not a number.
    holeCovers->Init(holeCovers->ReadTable(SelectedLevel().extra.value_or("")), false);
}

void GameModeDrop::OnDroppableObjectDrop(Ref<DroppableObject> gem, Ref<Ball> ball) {
    ++_numGoals;
    UpdateGoal();
    if (_numGoals < _totalGoals) return;
    StopAllRoutines();
    Win(gem->Object(), ball);
}

bool GameModeDrop::IsDroppableMoving() const {
    // A gem whose reference is empty by now counts as at rest.
    return std::ranges::any_of(_droppables, [](Ref<DroppableObject> body) { return body && body->IsMoving(); });
}

bool GameModeDrop::IsSomethingDying() const {
    return std::ranges::any_of(Object()->GetAllInChildren<MortalObject>(),
                               [](Ref<MortalObject> element) { return element->IsDying(); });
}

void GameModeDrop::NoMoreBalls() {
    if (GameWon()) return;
    if (!timeOutReached && IsSomethingDying()) {
        StartRoutine(WaitForDying());
    } else if (!timeOutReached && IsDroppableMoving()) {
        StartRoutine(WaitForMovement());
    } else {
        // Kinematic bodies do not answer to gravity, so the gems stay put while the offer is open.
        HoldDroppables(true);
        gameController->ShowMoreBallsPopover();
    }
}

Routine GameModeDrop::WaitForDying() {
    const double deadline = Time::PreciseReal() + timeout;
    while (IsSomethingDying() && Time::PreciseReal() < deadline) co_await Seconds(SETTLE_RECHECK);
    // Gives a gem that has lost its support the time to start falling.
    co_await Seconds(SETTLE_RECHECK);
    NoMoreBalls();
}

Routine GameModeDrop::WaitForMovement() {
    const double deadline = Time::PreciseReal() + timeout;
    while (IsDroppableMoving() && Time::PreciseReal() < deadline) co_await Seconds(SETTLE_RECHECK);
    // Read before the pause, so that a board that settles after 9.9 of 10 seconds is not taken for
    // one that timed out, though the pause ends at 10.15. Once set, the next call makes the offer
    // even if gems still move.
    timeOutReached = Time::PreciseReal() >= deadline;
    co_await Seconds(PAUSE_AFTER_SETTLING);
    NoMoreBalls();
}

void GameModeDrop::OnCloseMoreBallsPopUp(bool continuePlaying, int, const std::string&) {
    if (!continuePlaying) return;
    // The next time the cannon is empty, the gems get a full wait again. A refused offer returns
    // above and leaves them held.
    timeOutReached = false;
    HoldDroppables(false);
}

void GameModeDrop::HoldDroppables(bool held) const {
    for (const Ref<DroppableObject>& droppable : _droppables) {
        if (droppable) droppable->Get<Body>()->kinematic = held;
    }
}

void GameModeDrop::OnSaveToMemento(Ref<Caretaker> caretaker) {
    caretaker->AddMemento<GameModeBaseMemento>(this).numGoals = _numGoals;
}

void GameModeDrop::RestoreFromMemento(const Memento& memento) {
    _numGoals = static_cast<const GameModeBaseMemento&>(memento).numGoals;
    UpdateGoal();
}

}  // namespace glint
