/// Streams the map's scenery: loads, shows, hides and destroys its chunks as the camera travels.
#pragma once

#include <vector>

#include "core/quality/optimization_manager.h"
#include "engine/scene/template.h"

namespace glint {

class MapDragLinear;
class WaterSurface;

/// Must be created after the map's controller, whose camera it follows.
class MapOptimizationDynamic final : public OptimizationManager {
public:
    struct MapObjectOnDemand : ObjectOnDemand {
        /// Seconds for which a chunk is hidden rather than destroyed, lest a swinging camera load it over and over.
        static constexpr float MIN_LIFETIME = 2;

        float minZ = 0, maxZ = 0;  ///< The depths of the *camera* at which it shows, both included.
        bool waitAtLoad = false;   ///< Always loaded at once.

        Ref<SceneObject> instantiatedObject;
        float timeCreated = 0;
        bool loading = false;
        Ref<Component> routineHost;  ///< Runs this chunk's load, and nothing else.

        static void Describe(TypeBuilder<MapObjectOnDemand>& type);
        bool ShowsAt(float z) const { return minZ <= z && z <= maxZ; }
    };

    Ref<MapDragLinear> mapDragLinear;
    Ref<WaterSurface> waterShader;
    float instantiateOffset = 120;  ///< A chunk this far ahead is loaded, and kept hidden.
    float destroyOffset = 60;       ///< A chunk further behind than this is unloaded.
    float stopScrollOffset = 160;   ///< The scroll ends this far before the last chunk does.
    bool debugZ = false;
    std::vector<MapObjectOnDemand> dynamicResources;

    static void Describe(TypeBuilder<MapOptimizationDynamic>& type);

private:
    using Chunk = MapObjectOnDemand;

    void OnCreate() override;
    void SetPath() override { path += "Map/"; }
    void EndMapAt(float z);

    void OnCameraDrag() { Refresh(false); }
    void Refresh(bool forceSync);
    void Stream(Chunk& chunk, bool forceSync);
    void Activate(Chunk& chunk, bool forceSync);
    void Load(Chunk& chunk, bool forceSync);
    static void Deactivate(Chunk& chunk);
    static void Unload(Chunk& chunk);
    void LoadMapModel(Chunk& chunk);
    Routine LoadMapModelAsync(Chunk* chunk);
    void Place(Chunk& chunk, const Template& model);

    /// By `maxZ`. Never resized once filled, so a load may hold on to its chunk.
    std::vector<Chunk> sortedDynamicResources;
    float posZ = -200;
    bool forward = true, lastForward = true;
};

}  // namespace glint
