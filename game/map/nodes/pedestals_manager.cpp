/*
 * Moves a limited set of pedestals along the road with the camera and dresses each for the node it
 * lands on. `UpdatePedestals` frees those outside the window, then fills the bare nodes inside it
 * through `AddPedestal`, which takes a gate or a pooled pedestal and hands it to
 * `SetPedestalValues` for its parent, values and markers. A node's `instantiatedButton` tells
 * whether it is occupied, and a pedestal's own active switch tells whether the pool may give it
 * out, so the two have to change together.
 */
#include "map/nodes/pedestals_manager.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "engine/render/camera.h"
#include "engine/render/fade_branch.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "map/events.h"
#include "map/map_controller.h"
#include "map/nodes/level_button.h"
#include "map/nodes/level_node.h"
#include "map/roadblocks/roadblock_pedestal.h"
#include "map/streaming/flat_shaders.h"

namespace glint {
namespace {

/// Pedestals stand strictly between these distances ahead of the camera.
constexpr float WINDOW_NEAR = 30, WINDOW_FAR = 110;
constexpr int MARKERS_PER_PEDESTAL = 3;
constexpr float PLAYER_MARKER_SCALE = 1.2f;

/// A marker's children.
enum MarkerPart { FRIEND_FRAME = 0, FRIEND_PICTURE = 2, PLAYER_PICTURE = 3, POINTER = 4 };

// Decides between the two ways of working: pools, window and fading, or one fixed pedestal per
// node with changed shaders.
bool Recycles() { return AppConfig::Instance()->Quality > QualityLevel::LOWEST; }

bool IsGated(const LevelNode& node) {
    const Roadblock* roadblock = MapController::NextRoadblock();
    return roadblock && node.branch == LevelIndex::MAIN_PATH && node.number == roadblock->level;
}

Vec3 Side(bool left) { return {left ? -1 : 1, 0, 0}; }

/// Where a marker goes so as not to stand in the way of a level that has been won.
Vec3 AsideOffset(const LevelNode& node) {
    // On the left side this adds (-1, -0.85, 0) to the node's own offset.
    return node.indicatorOffset + (node.indicatorOnSide ? Side(node.indicatorLeft) - Vec3(0, 0.85f, 0) : Vec3());
}

/// The pointer only turns by right angles, so it is of use only to a marker straight above or beside its node.
bool LiesAlongAnAxis(const Vec3& offset) {
    constexpr float NEARLY_ONE = 0.87f;
    const Vec3 towardsView = Normalized(AngleAxis(15, {1, 0, 0}) * Vec3(0, -0.4f, 0.9f));
    // Taking away the part along the unit view direction leaves the offset as it is seen on
    // screen. The limit of 0.87 accepts about 29.5 degrees to either side of an axis; at 45
    // degrees both sine and cosine are 0.71, and the pointer is hidden.
    const float angle = Radians(AngleBetween(offset - towardsView * glm::dot(offset, towardsView), Vec3(1, 0, 0)));
    return std::abs(std::sin(angle)) > NEARLY_ONE || std::abs(std::cos(angle)) > NEARLY_ONE;
}

void PosePlayerMarker(SceneObject& marker, const LevelNode& node) {
    const MapController& map = *MapController::instance;
    marker.Child(FRIEND_FRAME)->SetActive(false);
    marker.Child(FRIEND_PICTURE)->SetActive(false);
    marker.Child(PLAYER_PICTURE)->SetActive(true);
    marker.SetLocalScale(map.firstIndicatorScale * PLAYER_MARKER_SCALE);

    const Ref<SceneObject> pointer = marker.Child(POINTER);
    const LevelData* level = Level::Instance()->GetLevel(node.number, node.branch);
    // When neither case below applies, the marker stays at `friendPosOffset`, where
    // `InstantiateUserIndicator` put it, and its pointer is left as the template has it.
    if (!level || level->maxScore == 0) {
        marker.SetLocalPosition(map.friendPosOffset + PedestalsManager::MARKER_DIP);
        pointer->SetActive(true);
    } else if (node.branch == LevelIndex::MAIN_PATH && map.GetNode({1, node.number})) {
        const Vec3& lift = PedestalsManager::MARKER_LIFT;
        // For a marker at the side the lift of 0.17 is turned sideways, so that it moves further
        // out instead of up.
        const Vec3 away = node.indicatorOnSide ? Side(node.indicatorLeft) * lift.y : lift;
        marker.SetLocalPosition(map.friendPosOffset + AsideOffset(node) + away);
        if (node.indicatorOnSide) pointer->SetLocalEuler({0, 0, node.indicatorLeft ? 90 : -90});
        // Reads the marker's world position, so it has to follow `SetLocalPosition`.
        pointer->SetActive(LiesAlongAnAxis(marker.Position() - node.Object()->Position()));
    }
}

/// `ahead` markers have a better place on this pedestal.
void PoseFriendMarker(SceneObject& marker, const LevelNode& node, int ahead) {
    const MapController& map = *MapController::instance;
    const bool won = SaveManager::User().MaxLevel() >= node.number;
    const Vec3 side = Side(won && node.indicatorLeft);
    // `ahead` indexes both tables and must be 0 to 2, which the caller ensures by turning further
    // friends away. The second and third markers sit further out, lower and deeper: on the left,
    // the second is at (-0.35, -0.15, 0.1).
    const Vec3 places[] = {{}, side * 0.35f + Vec3(0, -0.15f, 0.1f), side * 0.48f + Vec3(0, -0.25f, 0.2f)};
    const float scales[] = {map.firstIndicatorScale, map.secondIndicatorScale, map.thirdIndicatorScale};
    marker.SetLocalPosition(map.friendPosOffset + (won ? AsideOffset(node) : Vec3(0, -0.3f, 0)) + places[ahead]);
    marker.SetLocalScale(scales[ahead]);
}

void DestroyMarkers(const LevelNode& node, bool player, bool friends) {
    const Ref<ResizableMapButton> button = node.Button();
    if (!button) return;
    // At once, since the pedestal may go to another node within the frame.
    for (const Ref<SceneObject>& marker : std::vector(button->MarkerHolder()->Children())) {
        // Relies on the name prefix that `InstantiateUserIndicator` gives; the two must change
        // together.
        if (marker->Name().starts_with("Player") ? player : friends) DestroyNow(marker);
    }
}

}  // namespace

void PedestalsManager::Describe(TypeBuilder<PedestalsManager>& type) {
    type.Required("roadblockPedestalPrefab", &PedestalsManager::roadblockPedestalPrefab);
}
GLINT_COMPONENT(PedestalsManager);

void PedestalsManager::OnCreate() {
    instance = this;
    // Gathered only once, so the nodes must exist by now. Those without a template are dropped
    // from all the passes below.
    nodes = Scenes::FindAll<LevelNode>();
    std::erase_if(nodes, [](const Ref<LevelNode>& node) { return !node->buttonPrefab; });
    if (Recycles()) Messenger::AddListener(events::CameraDrag, this, &PedestalsManager::UpdatePedestals);
}

void PedestalsManager::OnStart() {
    if (!Recycles()) {
        InstantiateAllPedestals();
    } else if (const Ref<Camera> camera = Camera::Main()) {
        camera->AddBeforeCulling(this, [this] { FadeNearPedestals(); });
    }
}

void PedestalsManager::FadeNearPedestals() {
    const float cameraZ = Camera::Main()->Object()->Position().z;
    for (const Ref<LevelNode>& node : nodes) {
        if (!node->instantiatedButton) continue;
        const float ahead = node->Object()->Position().z - cameraZ;
        // Set anew before each drawing, so a pedestal that faded out on its last node does not
        // stay invisible on the next.
        node->instantiatedButton->GetOrAdd<FadeBranch>()->opacity = MapButton::OpacityNear(WINDOW_NEAR, ahead);
    }
}

void PedestalsManager::InstantiateAllPedestals() {
    for (const Ref<LevelNode>& node : nodes) {
        if (!node->instantiatedButton) AddPedestal(node);
    }
}

void PedestalsManager::UpdatePedestals() {
    const float cameraZ = Camera::Main()->Object()->Position().z;
    const auto inWindow = [cameraZ](const Ref<LevelNode>& node) {
        const float z = node->Object()->Position().z;
        // With the camera at z 200, nodes between 230 and 310 qualify, the ends excluded. At 230
        // the opacity has already reached 0, so the removal does not show.
        return z > cameraZ + WINDOW_NEAR && z < cameraZ + WINDOW_FAR;
    };
    // All that leave go first, so that the pools never outgrow the window.
    for (const Ref<LevelNode>& node : nodes) {
        if (!inWindow(node)) RemovePedestal(node);
    }
    for (const Ref<LevelNode>& node : nodes) {
        if (inWindow(node) && !node->instantiatedButton) AddPedestal(node);
    }
}

void PedestalsManager::AddPedestal(Ref<LevelNode> node) {
    // Frees the old pedestal first, so the pool can hand the same one straight back.
    RemovePedestal(node);
    SetPedestalValues(node, IsGated(*node) ? Instantiate(roadblockPedestalPrefab) : TakeFromPool(node->buttonPrefab));
}

void PedestalsManager::RemovePedestal(Ref<LevelNode> node) {
    if (!node->instantiatedButton) return;
    // Must come before the node lets go of its pedestal, since the markers are found through
    // `instantiatedButton`.
    DestroyMarkers(*node, true, true);
    const Ref<SceneObject> pedestal = std::exchange(node->instantiatedButton, nullptr);
    // Gates are made afresh each time and belong to no pool, so they are destroyed; switching a
    // pedestal off is what returns it.
    pedestal->Get<RoadblockPedestal>() ? Destroy(pedestal) : pedestal->SetActive(false);
}

Ref<SceneObject> PedestalsManager::TakeFromPool(const Template& kind) {
    std::vector<Ref<SceneObject>>& pool = pedestals[kind.Path()];
    // Asks for the pedestal's own switch: one that is merely hidden by an inactive parent still
    // counts as taken.
    const auto free =
        std::ranges::find(pool, false, [](Ref<SceneObject> pedestal) { return pedestal->IsSelfActive(); });
    return free != pool.end() ? *free : pool.emplace_back(Instantiate(kind));
}

void PedestalsManager::SetPedestalValues(Ref<LevelNode> node, Ref<SceneObject> pedestal) {
    // Set first, because `Button` and the marker code below reach the pedestal through the node.
    node->instantiatedButton = pedestal;
    pedestal->SetParent(node->Object(), Keep::Local);
    // Also marks it as taken; otherwise the next `TakeFromPool` could give it to a second node.
    pedestal->SetActive(true);
    if (!Recycles()) ChangeShaders(pedestal);

    const Ref<ResizableMapButton> button = node->Button();
    if (!button) return;
    button->path = node->path;
    button->distance = node->distance;
    for (const FacebookUser* user : node->users) InstantiateUserIndicator(*user, node);
    if (const Ref<LevelButton> level = button.As<LevelButton>()) {
        level->branch = node->branch;
        level->number = node->number;
        level->Init();
    }
}

void PedestalsManager::InstantiateUserIndicator(const FacebookUser& user, Ref<LevelNode> node) {
    const Ref<ResizableMapButton> button = node->Button();
    if (!button || node->number == MapController::MAIN_LEVELS + 1) return;
    // Compared by address: a copy of the player's record would be treated as a friend.
    const bool isPlayer = &user == &SaveManager::User();
    // Counted before the new marker joins the holder. The node just after the player's highest
    // level counts one place more as taken: with `MaxLevel` 6, two markers on node 7 make 3, and a
    // friend is turned away. The player's marker ignores this limit.
    const int ahead = button->MarkerHolder()->ChildCount() + (SaveManager::User().MaxLevel() == node->number - 1);
    if (!isPlayer && ahead >= MARKERS_PER_PEDESTAL) return;

    const Ref<SceneObject> marker = Instantiate(MapController::instance->friendIndicatorPrefab, button->MarkerHolder());
    marker->SetName((isPlayer ? "Player - " : "User - ") + user.Name);
    marker->SetLocalPosition(MapController::instance->friendPosOffset);
    isPlayer ? PosePlayerMarker(*marker, *node) : PoseFriendMarker(*marker, *node, ahead);
    if (!Recycles()) ChangeShaders(marker);
}

void PedestalsManager::DeleteUserIndicators(bool player, bool friends) {
    const auto goes = [=](const FacebookUser* user) {
        const std::string& id = user->FBUserID;
        // An anonymous record counts as the player's, whatever id the player has now.
        return id == FacebookUser::ANONYMOUS_FBID || id == SaveManager::User().FBUserID ? player : friends;
    };
    for (const Ref<LevelNode>& node : nodes) {
        DestroyMarkers(*node, player, friends);
        // Without this the markers would come back with the node's next pedestal.
        std::erase_if(node->users, goes);
    }
}

}  // namespace glint
