/// The world map's controller, and what the rest of the game remembers of the map between visits.
#pragma once

#include <optional>

#include "core/levels/level_index.h"
#include "engine/scene/signal.h"

namespace glint {

class Camera;

class MapController final : public Component {
public:
    static inline Ref<MapController> instance;
    /// Moves the map's moving objects, once a frame.
    Signal<> movementCallback;

    Ref<Camera> mapCamera;

    static void Describe(TypeBuilder<MapController>& type);

    /// Makes the map play its introduction when it is next entered.
    static bool& comingFromLevelZero();

    /// The level-end dialog was closed rather than continued, so the next level's dialog stays shut.
    static bool& levelSummaryClosedWithCloseBtn();
    /// The level won just before this visit; its number is -1 when there is none.
    static LevelIndex LevelWon();

    /// Finds the nearest closed road block ahead of the player.
    static void RefreshRoadblockInfo();
    static bool IsUserInRoadblock();

private:
    void OnCreate() override { instance = this; }

    std::optional<LevelIndex> _levelWon;
    void OnStart() override;
};

}  // namespace glint
