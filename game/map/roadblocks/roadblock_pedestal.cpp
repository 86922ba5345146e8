/*
 * Keeps the wait at the gate up to date and opens the road block dialog through the map's UI
 * controller, when the wait has run out, when flowers arrive or on a click. Each of these paths
 * calls GetTimeStamp before it decides, because that call may start the wait. SubstituteAndDestroy
 * ends the gate's part and hands the node to its ordinary pedestal.
 */
#include "map/roadblocks/roadblock_pedestal.h"

#include "core/bus/messenger.h"
#include "core/events.h"
#include "core/player/save_manager.h"
#include "engine/animation/animator.h"
#include "engine/host/log.h"
#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"
#include "map/events.h"
#include "map/map_controller.h"
#include "map/nodes/level_node.h"
#include "map/nodes/pedestals_manager.h"
#include "map/roadblocks/roadblock_wait.h"
#include "map/screen/map_ui_controller.h"
#include "ui/overlay/overlay.h"

namespace glint {
namespace {

constexpr float OPENING_SECONDS = 0.6f;

}  // namespace

void RoadblockPedestal::Describe(TypeBuilder<RoadblockPedestal>& type) {
    type.Extends<ResizableMapButton>()
        .Required("destroyParticle", &RoadblockPedestal::destroyParticle)
        .Required("particleSpawnPoint", &RoadblockPedestal::particleSpawnPoint);
}
GLINT_COMPONENT(RoadblockPedestal);

// Not a plain getter: it can write the start time and save the player record. A negative stored
// value comes back as NOT_WAITING.
int RoadblockPedestal::GetTimeStamp() {
    if (RoadblockWait::StartTime() < 0 && MapController::IsUserInRoadblock()) {
        RoadblockWait::StartNow();
        SaveManager::Instance()->SaveUser();
    }
    return std::max(RoadblockWait::StartTime(), RoadblockWait::NOT_WAITING);
}

void RoadblockPedestal::OnCreate() {
    ResizableMapButton::OnCreate();
    for (const Event<> event : {events::CoverAnimationEnded, events::UserProgresUpdated, events::UserInfoLoaded})
        Messenger::AddListener(event, this, &RoadblockPedestal::OnCoverAnimationEnded);
    Messenger::AddListener(events::FlowersReceived, this, &RoadblockPedestal::OnFlowersReceived);
}

void RoadblockPedestal::OnStart() {
    ResizableMapButton::OnStart();
    // Called for its effect, which is to start the wait of a player who already stands here.
    GetTimeStamp();
    interactable = MapController::IsUserInRoadblock();
}

void RoadblockPedestal::OnCoverAnimationEnded() {
    StopAllRoutines();
    // Still negative after GetTimeStamp means that no wait runs and the player is not at a gate.
    if (GetTimeStamp() < 0) return;
    if (!MapController::IsUserInRoadblock()) {
        // A wait left from a gate the player has moved on from. Unless it is cleared, GetTimeStamp
        // would not start a fresh one at the next gate.
        RoadblockWait::SetStartTime(RoadblockWait::NOT_WAITING);
        SaveManager::Instance()->SaveUser();
    } else if (RoadblockWait::SecondsLeft(*MapController::NextRoadblock()) <= 0) {
        Log::Warning("Showing roadblock ui! TIME IS OVER!!!!");
        MapUIController::Current()->RoadblockButtonClicked();
    }
}

void RoadblockPedestal::OnFlowersReceived(const std::vector<std::string>& senders) {
    StopAllRoutines();
    // Opens the dialog even while time is left, unlike the handler above.
    if (GetTimeStamp() >= 0 && MapController::IsUserInRoadblock())
        MapUIController::Current()->RoadblockButtonClicked(senders);
}

bool RoadblockPedestal::OnClick(bool ignoreBlock) {
    if (!MapButton::OnClick(ignoreBlock)) return false;
    GetTimeStamp();
    if (Overlay::Instance()->IsShowed()) return false;
    MapUIController::Current()->RoadblockButtonClicked();
    return true;
}

void RoadblockPedestal::SubstituteAndDestroy(Ref<LevelNode> node) {
    interactable = false;
    if (const Ref<Animator> doors = Get<Animator>()) doors->Play("Open");
    const Vec3 towardsCamera = Camera::Main()->Object()->Position() - Object()->Position();
    // Height is dropped from the direction, so the particles turn to the camera without tilting.
    Instantiate(destroyParticle, particleSpawnPoint->Position(), LookRotation({towardsCamera.x, 0, towardsCamera.z}));
    // The gate shows its opening first, and the new pedestal is in place before the broadcast goes
    // out.
    After(OPENING_SECONDS, [node] {
        PedestalsManager::instance->AddPedestal(node);
        Messenger::Broadcast(events::CameraDrag);
    });
}

}  // namespace glint
