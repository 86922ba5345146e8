/*
 * Announces the map's camera on start and keeps what must outlast a single map controller in a
 * world service. RefreshRoadblockInfo has to run before IsUserInRoadblock, which only compares the
 * stored block with the player's present level.
 */
#include "map/map_controller.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/events.h"
#include "core/player/save_manager.h"
#include "engine/host/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

struct MapMemory {
    bool comingFromLevelZero = false;
    bool levelSummaryClosedWithCloseBtn = false;
    std::optional<Roadblock> nextRoadblock;
};

}  // namespace

void MapController::Describe(TypeBuilder<MapController>& type) {
    type.Required("mapCamera", &MapController::mapCamera);
}
GLINT_COMPONENT(MapController);

void MapController::OnStart() { Messenger::Broadcast(events::LevelLoaded, mapCamera); }

bool& MapController::comingFromLevelZero() { return World::Service<MapMemory>().comingFromLevelZero; }

bool& MapController::levelSummaryClosedWithCloseBtn() {
    return World::Service<MapMemory>().levelSummaryClosedWithCloseBtn;
}

LevelIndex MapController::LevelWon() {
    // The preference is cleared once read, so the answer is kept in the instance for later calls;
    // an instance must exist.
    if (!instance->_levelWon) {
        instance->_levelWon = LevelIndex::FromCodified(Preferences::GetInt("LastLevelWon"));
        Preferences::SetInt("LastLevelWon", 0);
    }
    return *instance->_levelWon;
}

void MapController::RefreshRoadblockInfo() {
    const VelmoraUser& user = SaveManager::User();
    auto& next = World::Service<MapMemory>().nextRoadblock;
    next.reset();
    for (const auto& [id, roadblock] : AppConfig::Instance()->Roadblocks) {
        // Skips blocks already passed or unlocked. With a highest level of 20 and locked blocks at
        // 15, 21 and 40, the one at 21 is kept, and the player stands right before it.
        if (roadblock.level <= user.MaxLevel() || user.GetIntProgressPref("roadblock_unlocked_" + id) != 0) continue;
        if (!next || roadblock.level < next->level) next = roadblock;
    }
}

bool MapController::IsUserInRoadblock() {
    const auto& next = World::Service<MapMemory>().nextRoadblock;
    return next && next->level == SaveManager::User().MaxLevel() + 1;
}

}  // namespace glint
