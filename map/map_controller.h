/// The world map's controller, and what the rest of the game remembers of the map between visits.
#pragma once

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

    /// Finds the nearest closed road block ahead of the player.
    static void RefreshRoadblockInfo();
    static bool IsUserInRoadblock();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

}  // namespace glint
