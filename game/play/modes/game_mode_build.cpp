/*
 * Keeps the orders of the blocks hit, by latest hit, and wins when that sequence holds them all
 * and is sorted. `OnObjectHit` edits the sequence, refreshes the counter, and then either wins or,
 * if the sequence is full but out of order, starts over. A snapshot holds both the sequence and
 * the blocks that had a piece, so that an undo brings the two back together.
 */
#include "play/modes/game_mode_build.h"

#include <algorithm>
#include "core/bus/messenger.h"
#include "core/levels/level_data.h"
#include "elements/events.h"
#include "elements/goals/building_object.h"
#include "elements/undo/caretaker.h"
#include "engine/host/log.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "play/controller/game_controller.h"

namespace glint {

namespace {

struct GameModeBuildMemento : Memento {
    std::vector<int> sculpture;
    /// The blocks whose pieces stood in the sculpture.
    std::vector<Ref<BuildingObject>> built;
};

}  // namespace

GLINT_COMPONENT(GameModeBuild);

void GameModeBuild::Init() {
    Messenger::AddListener(events::ObjectHit, this, &GameModeBuild::OnObjectHit);
    gameController->goals.clear();
    for (const auto& block : Object()->GetAllInChildren<BuildingObject>()) {
        gameController->goals.push_back(block->Object());
        ++_totalBuildingGoals;
    }
    UpdateGoal();
}

void GameModeBuild::OnObjectHit(Ref<CollisionableObject> element, Ref<Ball> ball) {
    if (GameWon() || !element->isGoal) return;
    if (const auto block = element.As<BuildingObject>()) {
        const bool tooSoon = Time::Now() - lastHit < BuildingObject::MIN_TIME_BETWEEN_HITS;
        // Quick repeated contact must not move a block already in the sequence to its end. A new
        // block counts however soon it follows, as one time is shared by all blocks.
        if (tooSoon && std::ranges::count(sculpture, block->order) > 0) return;
        lastHit = Time::Now();
        // Erasing first keeps each order in the list once, so the size is the number of blocks
        // hit. With three blocks, hits on 2, 1, 2, 3 give {2}, {2, 1}, {1, 2}, {1, 2, 3} and win;
        // hits on 1, 3, 2 fill the list unsorted and leave {2}.
        std::erase(sculpture, block->order);
        sculpture.push_back(block->order);
    }
    UpdateGoal();
    if (IsLevelWon()) {
        Win(element->Object(), ball);
    } else if (GetRemainingGoals() == 0) {
        ResetBuilding();
    }
}

bool GameModeBuild::IsLevelWon() const { return GetRemainingGoals() == 0 && std::ranges::is_sorted(sculpture); }

void GameModeBuild::ResetBuilding() {
    if (!sculpture.empty()) sculpture = {sculpture.back()};
    for (const auto& block : Object()->GetAllInChildren<BuildingObject>()) block->ResetBuilding();
    UpdateGoal();
}

void GameModeBuild::UpdateGoal() {
    if (SelectedLevel().type == LevelType::BUILD_A_SCULPTURE) {
        ShowGoal(NumBuildingGoals(), _totalBuildingGoals);
    } else {
        Log::Warning("{}, GameModeBuild component: level type is different to a build objective.", Object()->Name());
    }
    // Reported for a level of another type too, so that the close-up still follows the count.
    RemainingGoalsUpdated(GetRemainingGoals());
}

void GameModeBuild::OnSaveToMemento(Ref<Caretaker> caretaker) {
    auto& memento = caretaker->AddMemento<GameModeBuildMemento>(this);
    memento.sculpture = sculpture;
    memento.built = Object()->GetAllInChildren<BuildingObject>();
    std::erase_if(memento.built, [](Ref<BuildingObject> block) { return !block->HasPiece(); });
}

void GameModeBuild::RestoreFromMemento(const Memento& memento) {
    const auto& before = static_cast<const GameModeBuildMemento&>(memento);
    sculpture = before.sculpture;
    for (const auto& block : Object()->GetAllInChildren<BuildingObject>()) {
        // Blocks that already have the piece they had in the snapshot are left alone.
        if (std::ranges::count(before.built, block) == 0) {
            block->ResetBuilding();
        } else if (!block->HasPiece()) {
            block->CreatePiece();
        }
    }
    UpdateGoal();
}

}  // namespace glint
