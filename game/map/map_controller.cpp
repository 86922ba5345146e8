/*
 * Sets up the map scene and decides where the player's marker and the camera start. On start it
 * loads the config and save record, indexes the level nodes by number and branch, and only then
 * places the marker, because that choice looks nodes up and reads the player's progress. State
 * that must outlive the scene sits in one MapMemory service behind static accessors, and the last
 * win and the marker's position are also kept in Preferences. Choosing the player's node may start
 * the marker's travel as a side effect. Later events, such as new user info, repeat parts of this
 * set-up.
 */
#include "map/map_controller.h"

#include "core/analytics/analytics_manager.h"
#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/events.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "core/quality/quality_benchmark.h"
#include "economy/lives/lives_system.h"
#include "economy/offers/special_offers.h"
#include "economy/wheel/wheel_manager.h"
#include "engine/animation/tween.h"
#include "engine/host/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas.h"
#include "map/events.h"
#include "map/nodes/level_node.h"
#include "map/nodes/pedestals_manager.h"
#include "map/roadblocks/roadblock_pedestal.h"
#include "map/roadblocks/roadblock_wait.h"
#include "map/screen/menu_controller.h"
#include "map/scroll/map_drag_linear.h"
#include "ui/dialogs/small_popovers.h"
#include "ui/dialogs/ui_controller.h"
#include "ui/overlay/overlay.h"

namespace glint {
namespace {

// Values already stored on a device are found only under these exact strings, so renaming a key
// loses them.
constexpr const char* LEVEL_WON_KEY = "LastLevelWon";
constexpr const char* INDICATOR_KEY = "LastIndicatorPosition";
constexpr const char* FINISHED_KEY = "didFinishAllLevels";
constexpr int LIVES_NOTIFICATION_LEVEL = 14;

// An empty optional means "not read yet" and sends the next getter to Preferences, whereas a
// cached NO_LEVEL means "read, and there was none". The two must not be confused, or LevelWon
// would go back to a key that it has already cleared.
struct MapMemory {
    bool comingFromLevelZero = false;
    bool blockMapButtons = false;
    bool levelSummaryClosedWithCloseBtn = false;
    std::optional<LevelIndex> levelWon, indicatorPosition;
    std::optional<Roadblock> nextRoadblock;

    void ForgetLevels() { levelWon = indicatorPosition = std::nullopt; }
};

MapMemory& Memory() { return World::Service<MapMemory>(); }

int MaxLevel() { return SaveManager::User().MaxLevel(); }

// Zero and negative values count as nothing stored, which is what lets LevelWon clear its key by
// writing 0.
LevelIndex StoredLevel(const char* key) {
    const int stored = Preferences::GetInt(key);
    return stored > 0 ? LevelIndex::FromCodified(stored) : MapController::NO_LEVEL;
}

// Compares the number alone, so -1 means no level whatever the branch.
bool IsLevel(LevelIndex index) { return index.Number != MapController::NO_LEVEL.Number; }

/// The map may be the first scene of a run.
void LoadConfigAndRecord() {
    const auto loadRecord = [] { SaveManager::Instance()->Init(); };
    const Ref<AppConfig> config = AppConfig::Instance();
    // While another caller's config load is pending, the record is loaded at once; otherwise the
    // load is handed to LoadConfig as its callback.
    config->ConfigLoaded || config->ConfigPending ? loadRecord() : config->LoadConfig(loadRecord);
}

/// The stored position belongs to the device, and may not fit the player's progress.
void ForgetStaleIndicatorPosition() {
    const auto [number, branch] = MapController::LastIndicatorPosition();
    // With MaxLevel 12, a main-path position of 12 or 11 fits: 11 is where the marker stood before
    // the win that raised the progress to 12. Positions 10 and 13 are forgotten. A branch position
    // is judged only by its branch, so branch 12 fits and branch 13 does not.
    const bool fits =
        branch == LevelIndex::MAIN_PATH ? number == MaxLevel() || number == MaxLevel() - 1 : branch <= MaxLevel();
    if (!fits) MapController::SetLastIndicatorPosition(MapController::NO_LEVEL);
}

}  // namespace

void MapController::Describe(TypeBuilder<MapController>& type) {
    using Self = MapController;
    // The travel code passes the strings given to Method to Schedule and CancelScheduled, so a
    // renamed method needs the same name in those calls.
    type.ExecutionOrder(-30)
        .Required("mapCamera", &Self::mapCamera)
        .Field("cameraScrollCanvas", &Self::cameraScrollCanvas)
        .Field("friendIndicatorPrefab", &Self::friendIndicatorPrefab)
        .Field("friendPosOffset", &Self::friendPosOffset)
        .Field("firstIndicatorScale", &Self::firstIndicatorScale)
        .Field("secondIndicatorScale", &Self::secondIndicatorScale)
        .Field("thirdIndicatorScale", &Self::thirdIndicatorScale)
        .Field("congratulationsParticlePrefab", &Self::congratulationsParticlePrefab)
        .Field("congratulationsParticleDestination", &Self::congratulationsParticleDestination)
        .Field("BrendleLowPoly", &Self::BrendleLowPoly)
        .Field("branchAppearSpeed", &Self::branchAppearSpeed)
        .Field("branchScaleCurve", &Self::branchScaleCurve)
        .Field("introAnimPosition", &Self::introAnimPosition)
        .Field("introDuration", &Self::introDuration)
        .Method("ShowLevelSummary", &Self::ShowLevelSummary)
        .Method("DisableBlockPedestals", &Self::DisableBlockPedestals);
}
GLINT_COMPONENT(MapController);

bool& MapController::comingFromLevelZero() { return Memory().comingFromLevelZero; }
bool& MapController::blockMapButtons() { return Memory().blockMapButtons; }
bool& MapController::levelSummaryClosedWithCloseBtn() { return Memory().levelSummaryClosedWithCloseBtn; }

// Reading the win consumes it: the first call caches the stored value and zeroes the preference,
// so the same win is not celebrated on the next visit. Later calls answer from the cache until
// ForgetLevels empties it.
LevelIndex MapController::LevelWon() {
    std::optional<LevelIndex>& won = Memory().levelWon;
    if (!won) {
        won = StoredLevel(LEVEL_WON_KEY);
        Preferences::SetInt(LEVEL_WON_KEY, 0);
    }
    return *won;
}

LevelIndex MapController::LastIndicatorPosition() {
    std::optional<LevelIndex>& position = Memory().indicatorPosition;
    if (!position) position = StoredLevel(INDICATOR_KEY);
    return *position;
}

// Writes the preference first and then drops the cache, so the next read decodes what was really
// stored.
void MapController::SetLastIndicatorPosition(LevelIndex level) {
    Preferences::SetInt(INDICATOR_KEY, level.CodifiedIndex());
    Memory().indicatorPosition.reset();
}

// The pointer leads into the service's own copy. It goes stale with the next SetNextRoadblock, so
// don't keep it across a refresh.
const Roadblock* MapController::NextRoadblock() { return Memory().nextRoadblock ? &*Memory().nextRoadblock : nullptr; }

void MapController::SetNextRoadblock(const Roadblock* roadblock) {
    Memory().nextRoadblock = roadblock ? std::optional(*roadblock) : std::nullopt;
}

// Scans all road blocks and keeps the one with the lowest level that is above MaxLevel and not yet
// unlocked. With MaxLevel 20 and closed blocks at 15, 21 and 40, the first is skipped and 21 is
// chosen. If none qualifies, the memory is emptied.
void MapController::RefreshRoadblockInfo() {
    const Roadblock* next = nullptr;
    for (const auto& [id, roadblock] : AppConfig::Instance()->Roadblocks) {
        if (roadblock.level <= MaxLevel() || RoadblockWait::IsUnlocked(roadblock)) continue;
        if (!next || roadblock.level < next->level) next = &roadblock;
    }
    SetNextRoadblock(next);
}

// True only when the closed gate stands on the very next level: MaxLevel 20 and a block at 21, but
// not one at 22.
bool MapController::IsUserInRoadblock() { return NextRoadblock() && NextRoadblock()->level == MaxLevel() + 1; }

void MapController::OnCreate() {
    instance = this;
    blockMapButtons() = false;
    // The service outlives the scene, so the last visit's win and position must be dropped here
    // for this visit to read the preferences afresh.
    Memory().ForgetLevels();
    const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance();
    // The flag lives in the analytics manager, so only the first map to be created reports the
    // loading time.
    if (!std::exchange(analytics->mainLoading, true))
        analytics->Timing(std::to_string(MaxLevel()), "main_loading", fmt::format("{}", Time::Now()), "", "");
}

void MapController::OnStart() {
    LoadConfigAndRecord();
    Messenger::AddListener(events::CoverAnimationEnded, this, &MapController::OnCoverEnded);
    Messenger::AddListener(events::OverlayHidden, this, &MapController::SetTargetFrameRate);
    Messenger::AddListener(events::UserInfoLoaded, this, &MapController::OnUserInfoLoaded);
    Messenger::AddListener(events::LeaderboardLoaded, this, &MapController::OnLeaderboardLoaded);
    Messenger::AddListener(events::RoadblockUnlocked, this, &MapController::OnRoadblockUnlocked);
    Messenger::AddListener(events::TravelParticleArrived, this, &MapController::OnTravelParticleArrived);
    Messenger::Broadcast(events::LevelLoaded, mapCamera);

    // The index has to be complete before the marker is placed, since GetNode searches nothing
    // else. If two nodes share a number and branch, the later one replaces the earlier.
    for (const Ref<LevelNode>& node : Object()->GetAllInChildren<LevelNode>(Search::All))
        nodesByIndex[{node->number, node->branch}] = node;
    RefreshRoadblockInfo();
    BrendleLowPoly->SetActive(WheelManager::Instance()->Active);

    // Must precede the placing of the marker, which trusts the stored position.
    ForgetStaleIndicatorPosition();
    TryInstantiateUserIndicator(SaveManager::User(), MaxLevel() + 1);
    PedestalsManager::instance->DeleteUserIndicators(false, true);

    QualityBenchmark::Instance()->StartBenchmark("Map");
    // The exchange clears the request, so the introduction plays once for each time it is asked
    // for.
    if (std::exchange(comingFromLevelZero(), false)) StartRoutine(PlayIntro());
    AppConfig::Instance()->ConfigureTimeSettingsInMap();
}

Ref<LevelNode> MapController::GetNode(LevelIndex index) const {
    const auto found = nodesByIndex.find(index);
    return found == nodesByIndex.end() ? nullptr : found->second;
}

Ref<LevelNode> MapController::NextMainNode() const { return GetNode({MaxLevel() + 1, LevelIndex::MAIN_PATH}); }

// Prefers this visit's win, then the marker's stored position, then the player's progress.
float MapController::GetInitialCameraPosition(float minPos, float maxPos, float offset) const {
    LevelIndex level = IsLevel(LevelWon()) ? LevelWon() : LastIndicatorPosition();
    if (!IsLevel(level)) level = {MaxLevel(), LevelIndex::MAIN_PATH};
    // The level counts from 0 and nodes from 1, so a win of {11, 0} looks for node 12 first, the
    // node that was just beaten and from which the marker sets off. Node 11 and the next main node
    // are fallbacks, and with none of them the scroll value is 0.
    for (const Ref<LevelNode>& node : {GetNode({level.Number + 1, level.Branch}), GetNode(level), NextMainNode()}) {
        if (node) return InverseLerp(minPos, maxPos, node->Object()->Position().z - offset + node->cameraExtraOffset);
    }
    return 0;
}

// Leaves the rate alone while an overlay is up; OverlayHidden calls this again afterwards.
void MapController::SetTargetFrameRate() {
    if (!Overlay::Instance()->IsShowed()) Time::SetTargetFrameRate(coverEnded ? RESTING_FRAME_RATE : MOVING_FRAME_RATE);
}

// Scrolling is disabled for the whole flight, since the tween and the player would otherwise both
// move the camera.
Routine MapController::PlayIntro() {
    const Ref<Canvas> scrollCanvas = cameraScrollCanvas->Get<Canvas>();
    scrollCanvas->SetEnabled(false);
    const auto flyHome = [this](float progress) {
        const Ref<MapDragLinear> rig = MapDragLinear::Instance;
        // The cover's end and the loading panel's each lower the frame rate on the way.
        Time::SetTargetFrameRate(MOVING_FRAME_RATE);
        // The end depth is asked for anew at each step, so the flight still lands correctly if the
        // rig's range changes on the way.
        rig->SetDepth(Lerp(introAnimPosition, rig->DepthAt(0), progress));
        Messenger::Broadcast(events::CameraDrag);
    };
    co_await Tween(introDuration, flyHome, Ease::InOutSine);
    scrollCanvas->SetEnabled(true);
    Time::SetTargetFrameRate(RESTING_FRAME_RATE);
    // Needs node {1, MAIN_PATH} on the map. Its button may be absent, in which case no level is
    // opened.
    if (const Ref<ResizableMapButton> first = GetNode({1, LevelIndex::MAIN_PATH})->Button()) first->OnClick(true);
}

// Places no marker for node 0 or for 106, the number after the last main level. A node missing
// from the map is replaced by the one before it, and if that is missing too nothing happens.
void MapController::TryInstantiateUserIndicator(const FacebookUser& user, int nodeNumber) {
    if (nodeNumber == 0 || nodeNumber == MAIN_LEVELS + 1) return;
    Ref<LevelNode> node = GetNode({nodeNumber, LevelIndex::MAIN_PATH});
    if (!node) node = GetNode({nodeNumber - 1, LevelIndex::MAIN_PATH});
    if (!node) return;
    // The player is recognised by address, not by id, so callers must pass the very object that
    // SaveManager::User returns. Other users stay on the node of their progress.
    if (&user == &SaveManager::User()) node = ChoosePlayerNode(nodeNumber, node);
    // The node keeps a bare pointer, so the user must live at least as long as its entry in this
    // list.
    node->users.push_back(&user);
    PedestalsManager::instance->InstantiateUserIndicator(user, node);
}

// The order of the cases matters: a fork holds the marker before a win may move it, and a win
// outranks the stored position. A win also starts the travel before the marker exists, which is
// why FindMarker polls for it.
Ref<LevelNode> MapController::ChoosePlayerNode(int nodeNumber, Ref<LevelNode> next) {
    // The travel to the super aim's level is what announces it, so that plays on every visit as if after a win.
    if (!IsLevel(LevelWon()) && SaveManager::User().GetIntProgressPref("WheelChestTutorial") == 0 &&
        Level::Instance()->GetTutorialByLevel(nodeNumber) == Tutorials::SUPER_AIM) {
        // A made-up win: for node 13 it is {11, MAIN_PATH}, and 11 + 2 leads back to node 13
        // below.
        Memory().levelWon = {nodeNumber - 2, LevelIndex::MAIN_PATH};
    }
    if (WaitsAtFork(nodeNumber - 1)) return GetNode({nodeNumber - 1, LevelIndex::MAIN_PATH});

    if (const LevelIndex won = LevelWon(); IsLevel(won)) {
        // One step turns the zero-based level into its node and another moves on to the next.
        // After the last level of a branch there is no such node, and the marker returns to the
        // main path.
        const Ref<LevelNode> following = GetNode({won.Number + 2, won.Branch});
        const Ref<LevelNode> destination = following ? following : next;
        // Stored before the travel begins, so a visit that is cut short still finds the marker at
        // its destination next time.
        SetLastIndicatorPosition({destination->number - 1, destination->branch});
        StartPlayerIndicatorSequence(destination);
        return destination;
    }
    const LevelIndex stored = LastIndicatorPosition();
    if (!IsLevel(stored)) return next;
    OfferLivesNotification();
    const Ref<LevelNode> node = GetNode({stored.Number + 1, stored.Branch});
    return node ? node : next;
}

// A branch carries the number of the main node it leaves, so with MaxLevel 5 the test is whether
// node {1, 5} exists. At a fork the marker stays put, and no travel starts even after a win.
bool MapController::WaitsAtFork(int forkNumber) const {
    if (forkNumber < 1 || !GetNode({1, forkNumber})) return false;
    // A main-path win has just brought the player to the fork, while a win inside a branch must
    // let the marker move on.
    if (IsLevel(LevelWon())) return LevelWon().Branch == LevelIndex::MAIN_PATH;
    // Level 0 of the branch is its node 1, counted from 0. A score below 0 there keeps the marker
    // waiting.
    return SaveManager::User().GetScore(LevelIndex{0, forkNumber}.CodifiedIndex()) < 0;
}

void MapController::OfferLivesNotification() {
    if (MenuController::menuShowed() && LivesSystem::Instance()->Lives() == 0 &&
        MaxLevel() >= LIVES_NOTIFICATION_LEVEL && Preferences::GetInt("LocalNotificationsChecked") == 0 &&
        Preferences::GetInt("LocalNotificationsLivesShown") != 1) {
        // Nothing answers on a platform without notifications.
        Schedule("ShowNotificationsPopoverLivesMode", 0.5f);
    }
}

void MapController::OnCoverEnded() {
    coverEnded = true;
    if (MaxLevel() != MAIN_LEVELS || Preferences::HasKey(FINISHED_KEY)) return;
    // Marked before the popover opens, so it is shown once even if the map is left while it is up.
    Preferences::SetInt(FINISHED_KEY, 1);
    const Ref<AboutTheGamePopover> about = UIController::Instance->aboutTheGamePopover();
    about->Show(false);
    about->openedFromMap = true;
}

// Road blocks and nodes both count from 1, so the level is used unshifted. The remembered block is
// cleared last because its level is needed for the lookup.
void MapController::OnRoadblockUnlocked() {
    if (!NextRoadblock()) return;
    if (const Ref<LevelNode> node = GetNode({NextRoadblock()->level, LevelIndex::MAIN_PATH})) {
        if (const auto gate = node->Object()->GetInChildren<RoadblockPedestal>()) gate->SubstituteAndDestroy(node);
    }
    SetNextRoadblock(nullptr);
}

// The position and the cached win may belong to another player's progress, so both go before the
// marker is placed again. A win that was already read has a zeroed key and does not come back.
void MapController::OnUserInfoLoaded() {
    RefreshRoadblockInfo();
    SetLastIndicatorPosition(NO_LEVEL);
    Memory().ForgetLevels();
    PedestalsManager::instance->DeleteUserIndicators(true, false);
    TryInstantiateUserIndicator(SaveManager::User(), MaxLevel() + 1);
}

void MapController::OnLeaderboardLoaded() { PedestalsManager::instance->DeleteUserIndicators(false, true); }

void MapController::OnUserLoggedIn(bool) { Messenger::Broadcast(events::CloseLoading, Action()); }

void MapController::OnUserProgresUpdated() {
    Messenger::Broadcast(events::CloseLoading, Action());
    SpecialOffers::ResetSpecialOffer();
}

// A failed logout changes nothing; a successful one rebuilds the marker just as newly loaded user
// info does.
void MapController::OnLogout(bool success) {
    if (!success) return;
    PedestalsManager::instance->DeleteUserIndicators(false, true);
    OnUserInfoLoaded();
}

}  // namespace glint
