/*
 * Keeps only the scenery near the camera in memory. Creation sorts the chunks, loads the first
 * ones synchronously and sets where the scroll ends; from then on each camera drag runs `Refresh`,
 * which works out the direction of travel and passes every chunk to `Stream`. That decides by
 * distance and direction whether the chunk is shown, loaded in advance, hidden or unloaded.
 * Synchronous and asynchronous loads both end in `Place`, which decides by the camera's latest
 * depth whether the new model shows.
 */
#include "map/streaming/map_optimization_dynamic.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/quality/resources_loader.h"
#include "engine/host/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "map/events.h"
#include "map/map_controller.h"
#include "map/scenery/water_surface.h"
#include "map/scroll/map_drag_linear.h"
#include "map/streaming/flat_shaders.h"

namespace glint {
namespace {

// Empty on purpose: each chunk has a host of its own, so that `StopAllRoutines` in `Unload`
// cancels that chunk's load and no other's.
class ChunkRoutineHost final : public Component {};
GLINT_COMPONENT(ChunkRoutineHost);

}  // namespace

void MapOptimizationDynamic::MapObjectOnDemand::Describe(TypeBuilder<MapObjectOnDemand>& type) {
    type.Extends<ObjectOnDemand>()
        .Field("minZ", &Chunk::minZ)
        .Field("maxZ", &Chunk::maxZ)
        .Field("waitAtLoad", &Chunk::waitAtLoad);
}

void MapOptimizationDynamic::Describe(TypeBuilder<MapOptimizationDynamic>& type) {
    type.Extends<OptimizationManager>()
        .Field("mapDragLinear", &MapOptimizationDynamic::mapDragLinear)
        .Required("waterShader", &MapOptimizationDynamic::waterShader)
        .Field("instantiateOffset", &MapOptimizationDynamic::instantiateOffset)
        .Field("destroyOffset", &MapOptimizationDynamic::destroyOffset)
        .Field("stopScrollOffset", &MapOptimizationDynamic::stopScrollOffset)
        .Field("debugZ", &MapOptimizationDynamic::debugZ)
        .Field("dynamicResources", &MapOptimizationDynamic::dynamicResources);
}
GLINT_COMPONENT(MapOptimizationDynamic);

void MapOptimizationDynamic::OnCreate() {
    OptimizationManager::OnCreate();
    if (!IsEnabled()) return;

    sortedDynamicResources = dynamicResources;
    // Puts the chunk that reaches furthest at the back, where the end of the map is read below.
    // Sorting comes before the hosts and loads, since a running load holds a pointer to its chunk.
    std::ranges::stable_sort(sortedDynamicResources, {}, &Chunk::maxZ);
    for (Chunk& chunk : sortedDynamicResources)
        chunk.routineHost = SceneObject::Create(chunk.name + "CouroutineCointainer", Object())->Add<ChunkRoutineHost>();
    // Loads synchronously, so the scenery around the camera is there before the first drag is
    // handled.
    Refresh(true);
    Messenger::AddListener(events::CameraDrag, this, &MapOptimizationDynamic::OnCameraDrag);
    if (!sortedDynamicResources.empty()) EndMapAt(sortedDynamicResources.back().maxZ);

    waterShader->SetMode(quality == QualityLevel::HIGH ? WaterSurface::Mode::Reflective : WaterSurface::Mode::Simple);
    if (quality == QualityLevel::LOWEST) ChangeShaders(Scenes::Find(MODELS_PARENT));
}

// With the default offset, a last chunk that ends at 1000 stops the scroll at 840, while the
// clouds stand at 1000. A missing clouds resource is tolerated.
void MapOptimizationDynamic::EndMapAt(float z) {
    mapDragLinear->maxPos = z - stopScrollOffset;
    mapDragLinear->RecalculateDragValues();

    const Ref<SceneObject> clouds = InstanceResource({"Clouds", nullptr}, path);
    if (clouds) clouds->SetPosition({clouds->Position2D(), z});
}

void MapOptimizationDynamic::Refresh(bool forceSync) {
    const float z = MapController::instance->mapCamera->Object()->Position().z;
    // One step the other way is taken for a tremor of the finger.
    const bool movedForward = posZ <= z;
    // The direction turns only when two refreshes in a row agree. For depths 100, 101, 100.5, 102
    // it stays forward throughout; a further step back after 100.5 would have turned it. Standing
    // still counts as forward.
    if (movedForward == lastForward) forward = movedForward;
    lastForward = movedForward;
    posZ = z;
    if (debugZ) Log::Info("Camera Z = {}", z);

    for (Chunk& chunk : sortedDynamicResources) Stream(chunk, forceSync);
}

// With the default offsets and a chunk that shows from 300 to 400, a camera moving forward loads
// it hidden from 180 on, shows it from 300, hides it past 400 and unloads it past 460. If the
// camera turns back at 470, the chunk lies ahead again and is loaded, because its gap of 70 is
// within 120.
void MapOptimizationDynamic::Stream(Chunk& chunk, bool forceSync) {
    if (chunk.ShowsAt(posZ)) return Activate(chunk, forceSync);

    // Outside the range exactly one of the two differences is positive, and that one is the
    // distance to the nearer edge.
    const float gap = std::max(chunk.minZ - posZ, posZ - chunk.maxZ);
    const bool liesAhead = (posZ < chunk.minZ) == forward;
    if (gap > instantiateOffset) return Unload(chunk);
    if (liesAhead) return Load(chunk, forceSync);
    if (gap > destroyOffset) return Unload(chunk);
    Deactivate(chunk);
}

void MapOptimizationDynamic::Activate(Chunk& chunk, bool forceSync) {
    if (chunk.instantiatedObject) {
        chunk.instantiatedObject->SetActive(true);
    } else if (!chunk.loading) {
        // A load already under way is left to finish; `Place` will show the chunk if the camera is
        // still in its range.
        Load(chunk, forceSync);
    }
}

void MapOptimizationDynamic::Load(Chunk& chunk, bool forceSync) {
    if (chunk.instantiatedObject || chunk.loading) {
        // Renewed on each refresh while the chunk lies ahead, so its minimum lifetime counts from
        // the last time it was wanted, not from its creation.
        chunk.timeCreated = Time::Now();
        return Deactivate(chunk);
    }
    if (chunk.quality > quality) return;
    if (forceSync || chunk.waitAtLoad || AppConfig::Instance()->Quality == QualityLevel::LOWEST)
        return LoadMapModel(chunk);
    chunk.routineHost->StartRoutine(LoadMapModelAsync(&chunk));
}

void MapOptimizationDynamic::Deactivate(Chunk& chunk) {
    if (chunk.instantiatedObject) chunk.instantiatedObject->SetActive(false);
}

void MapOptimizationDynamic::Unload(Chunk& chunk) {
    if (chunk.instantiatedObject) {
        // A chunk spared here is looked at again only at the next refresh, so it can stay hidden
        // for longer than the minimum.
        if (Time::Now() <= chunk.timeCreated + Chunk::MIN_LIFETIME) return Deactivate(chunk);
        Destroy(std::exchange(chunk.instantiatedObject, nullptr));
        ResourcesLoader::UnloadUnusedAssets();
    } else if (chunk.loading) {
        chunk.routineHost->StopAllRoutines();
        // The stopped routine never reaches its own reset, and with the flag still set `Load`
        // would not start again.
        chunk.loading = false;
    }
}

void MapOptimizationDynamic::LoadMapModel(Chunk& chunk) { Place(chunk, ResourcesLoader::Load(path + chunk.name)); }

Routine MapOptimizationDynamic::LoadMapModelAsync(Chunk* chunk) {
    // Set before the wait, so that drags during the load do not start a second one.
    chunk->loading = true;
    const ResourceRequest request = ResourcesLoader::LoadAsync(path + chunk->name);
    co_await request;
    chunk->loading = false;
    Place(*chunk, request.Result());
}

// A missing model leaves the chunk empty and not loading, so a later refresh that wants it tries
// again and logs again.
void MapOptimizationDynamic::Place(Chunk& chunk, const Template& model) {
    if (!model) return Log::Error("There is no map chunk {}{}", path, chunk.name);
    const Ref<SceneObject> instance = Instantiate(model);
    instance->SetParent(chunk.parent, Keep::World);
    if (const auto element = instance->Get<DynamicOptimizationElement>()) element->Optimize(quality);
    if (quality == QualityLevel::LOWEST) ChangeShaders(instance);

    Destroy(std::exchange(chunk.instantiatedObject, instance));
    chunk.timeCreated = Time::Now();
    // The camera may have moved on during an asynchronous load, so visibility is decided now and
    // not when the load was asked for.
    instance->SetActive(chunk.ShowsAt(posZ));
}

}  // namespace glint
