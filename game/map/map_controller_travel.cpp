// The marker's travel after a win, and the notices that are tied to it.
#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/helpers/strings.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "economy/wheel/wheel_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "map/events.h"
#include "map/map_controller.h"
#include "map/nodes/level_button.h"
#include "map/nodes/level_node.h"
#include "map/nodes/pedestals_manager.h"
#include "map/screen/map_ui_controller.h"
#include "tutorials/map/castle_tutorials_manager.h"
#include "ui/dialogs/ui_sounds.h"
#include "ui/effects/travelling_particles.h"
#include "ui/screen/selected_level.h"

namespace glint {
namespace {

constexpr float SEARCH_TIME_OUT = 0.5f;
constexpr float SETTLE_SECONDS = 0.1f, TRAVEL_DELAY = 0.28f, TRAVEL_SECONDS = 0.78f;
// Seconds after which the button block is lifted whatever became of the travel, so a routine that
// stops early cannot leave the map unclickable.
constexpr float SAFETY_RELEASES[] = {3, 6};
constexpr float RELEASE_AFTER_PARTICLE = 2;
constexpr float CART_WAIT = 1.8f, CART_LIFETIME = 3;
constexpr float SUMMARY_AFTER_NOTICE = 0.5f, NEXT_SUMMARY_DELAY = 0.7f;
constexpr const char* UNLOCK_PREFIX = "UnlockPowerUp_";
/// Its dialog is for the branch tutorial to open.
constexpr LevelIndex FIRST_BRANCH_NODE{1, 5};

// Tests before the first wait, so something already present costs no frame. It does not report
// whether it succeeded or timed out, so callers have to check again.
Routine LookFor(std::function<bool()> found) {
    for (float waited = 0; !found() && waited < SEARCH_TIME_OUT; waited += Time::Delta()) co_await NextFrame();
}

// Friends' markers share the tag, so the name's prefix picks out the player's. If several match,
// the last one found is returned.
Ref<SceneObject> PlayerMarker() {
    Ref<SceneObject> player;
    for (const Ref<SceneObject>& marker : Scenes::FindAllWithTag("UserIndicator")) {
        if (marker->Name().starts_with("Player -")) player = marker;
    }
    return player;
}

bool IsMainLevel(Ref<ResizableMapButton> button) {
    const Ref<LevelButton> level = button.As<LevelButton>();
    return level && level->branch == LevelIndex::MAIN_PATH;
}

// Looks at the main level after the player's progress: with MaxLevel 9, the tutorial of level 10
// decides.
PowerUpType PowerUpOfNextLevel() {
    switch (Level::Instance()->GetTutorialByLevel(SaveManager::User().MaxLevel() + 1)) {
        case Tutorials::SUPER_AIM: return PowerUpType::SUPER_AIM;
        case Tutorials::FLURRIKS: return PowerUpType::FLURRIKS;
        case Tutorials::SUN_BLAST: return PowerUpType::SUN_BLAST;
        case Tutorials::BOOSTERS_PACK: return PowerUpType::BOOSTERS_PACK;
        case Tutorials::FIRE_BALL_POWERUP: return PowerUpType::FIREBALL;
        default: return PowerUpType::NONE;
    }
}

}  // namespace

bool MapController::NextLevelUnlockPowerUp() { return PowerUpOfNextLevel() != PowerUpType::NONE; }

PowerUpType MapController::GetPowerUpToUnlock(Ref<ResizableMapButton> to) {
    return IsMainLevel(to) ? PowerUpOfNextLevel() : PowerUpType::NONE;
}

bool MapController::ShowBrendle() { return SaveManager::User().MaxLevel() == WHEN_SHOW_BRENDLE; }

// Numbers 0 and 106 lie outside the playable main levels, so no travel starts towards them.
void MapController::StartPlayerIndicatorSequence(Ref<LevelNode> destination) {
    if (destination->number != 0 && destination->number != MAIN_LEVELS + 1) StartRoutine(FindButtons(destination));
}

void MapController::ScheduleSafetyReleases() {
    for (const float delay : SAFETY_RELEASES) Schedule("DisableBlockPedestals", delay);
}

Routine MapController::FindButtons(Ref<LevelNode> destination) {
    blockMapButtons() = true;
    ScheduleSafetyReleases();
    // The first node of a branch is reached from the main node whose number the branch bears, so
    // {1, 5} starts from {5, MAIN_PATH}. Other nodes start from the one before them on the same
    // branch.
    const Ref<LevelNode> origin = destination->number == 1 ? GetNode({destination->branch, LevelIndex::MAIN_PATH})
                                                           : GetNode({destination->number - 1, destination->branch});
    // Pedestals come only once the camera is in place.
    co_await LookFor([=] { return origin && origin->Button() && destination->Button(); });
    if (destination->Button()) {
        // A missing origin is allowed: Travel then skips the wait at the start and glides from
        // wherever the marker is.
        co_await FindMarker(origin ? origin->Button() : nullptr, destination->Button());
    } else {
        DisableBlockPedestals();
    }
}

// Entered after a win, and again with a null origin once the shop keeper's popover has closed.
Routine MapController::FindMarker(Ref<ResizableMapButton> from, Ref<ResizableMapButton> to) {
    co_await LookFor([] { return static_cast<bool>(PlayerMarker()); });
    const Ref<SceneObject> marker = PlayerMarker();
    const Ref<LevelButton> start = from.As<LevelButton>();
    const bool startsNowhere = start && (start->number == 0 || start->number == MAIN_LEVELS + 1);
    if (marker && startsNowhere) marker->SetActive(false);
    // Coming back from a branch to the main path is not animated; the marker simply stays where it
    // was created.
    const bool finishedBranch = IsMainLevel(to) && LevelWon().Branch > LevelIndex::MAIN_PATH;
    if (!marker || !to || startsNowhere || finishedBranch) co_return DisableBlockPedestals();
    co_await Travel(marker, from, to);
}

Routine MapController::Travel(Ref<SceneObject> marker, Ref<ResizableMapButton> from, Ref<ResizableMapButton> to) {
    cameraScrollCanvas->SetActive(false);
    if (from) {
        // Kept as a node because its button can be replaced during the wait, and the comparison
        // below detects that.
        const Ref<LevelNode> destination = to->Object()->GetInParents<LevelNode>();
        co_await WaitAtStart(marker, from, to);
        // The cover's last seconds let the player scroll, which recycles pedestals and their markers.
        if (!marker || destination->Button() != to || to->MarkerHolder()->ChildCount() > 0)
            co_return AbandonTravel(marker, destination);
        // Switched off again because scrolling may have been turned back on while the routine
        // waited.
        cameraScrollCanvas->SetActive(false);
        // Detached, so that the starting pedestal can no longer move or recycle the marker in
        // flight.
        marker->SetParent(nullptr);
    }
    co_await Glide(marker, to, from ? TRAVEL_SECONDS : TRAVEL_SECONDS / 2);
}

// Puts the marker back on the pedestal it is leaving and holds it there until the cover has gone,
// so the player sees the whole travel. The marker can vanish during any of these waits, and Travel
// checks for that afterwards.
Routine MapController::WaitAtStart(Ref<SceneObject> marker, Ref<ResizableMapButton> from, Ref<ResizableMapButton> to) {
    co_await Seconds(SETTLE_SECONDS);
    if (!marker) co_return;
    marker->SetParent(from->MarkerHolder(), Keep::Local);
    marker->SetLocalPosition(friendPosOffset + PedestalsManager::MARKER_LIFT);
    co_await Seconds(TRAVEL_DELAY);
    lastToButton = to;
    // The cover may last longer than the 3 and 6 seconds of the safety releases, which would
    // unblock the buttons too soon. They are cancelled here and start afresh once the cover has
    // ended.
    CancelScheduled("DisableBlockPedestals");
    co_await Until([this] { return coverEnded; });
    ScheduleSafetyReleases();
}

// Gives up the animation but still leaves a marker at the destination, if its button exists and
// its holder is empty. EndTravel must run here too, since it restores scrolling and tells
// listeners that the animation is over.
void MapController::AbandonTravel(Ref<SceneObject> marker, Ref<LevelNode> destination) {
    Destroy(marker);
    lastToButton = destination->Button();
    if (lastToButton && lastToButton->MarkerHolder()->ChildCount() == 0)
        PedestalsManager::instance->InstantiateUserIndicator(SaveManager::User(), destination);
    DisableBlockPedestals();
    EndTravel();
}

// Moves the marker in world space and may stop halfway for the shop keeper. In that case the rest
// of the method runs in a second Glide, which starts from the marker's current position.
Routine MapController::Glide(Ref<SceneObject> marker, Ref<ResizableMapButton> to, float duration) {
    const Ref<SceneObject> holder = to->MarkerHolder();
    const Vec3 restingPlace = friendPosOffset + PedestalsManager::MARKER_DIP;
    const Vec3 start = marker->Position(), end = holder->ToWorld(restingPlace);
    const Ref<LevelButton> level = to.As<LevelButton>();
    bool showLevelSummary = !level || LevelIndex{level->number, level->branch} != FIRST_BRANCH_NODE;
    const bool showBrendle = ShowBrendle();
    // The shop keeper takes precedence, so at her level no power-up is announced, even if the
    // wheel is inactive.
    const PowerUpType powerUpToUnlock = showBrendle ? PowerUpType::NONE : GetPowerUpToUnlock(to);
    if (powerUpToUnlock != PowerUpType::NONE) selected_level::ReportFunnelStep("_congratulations_displayed");

    bool particleFlying = false;
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        marker->SetPosition(Lerp(start, end, elapsed / duration));
        marker->SetRotation(holder->Rotation());
        // Notices wait for the second half of the way: after 0.39 of the usual 0.78 seconds.
        if (elapsed < duration / 2) continue;
        // The flag is set only when the other conditions hold, and it keeps the resumed Glide from
        // stopping here again.
        if (showBrendle && WheelManager::Instance()->Active && !std::exchange(brendleShowed, true)) {
            lastToButton = to;
            co_await IntroduceBrendle();
            co_return;
        }
        if (powerUpToUnlock != PowerUpType::NONE && !std::exchange(congratulationsShowed, true)) {
            // The dialog would cover the notice. It opens after the notice is dismissed, through
            // UnlockedPowerUpButtonClicked.
            showLevelSummary = false;
            particleFlying = AnnouncePowerUp(powerUpToUnlock, marker->Position());
        }
    }

    // The last frame may overshoot, for instance to 0.80 of 0.78 seconds, so the marker is set
    // exactly in its resting place.
    marker->SetParent(holder);
    marker->SetLocalPosition(restingPlace);
    marker->SetLocalRotation({});
    // With a particle in the air the block stays until it arrives, or for 2 seconds at most.
    particleFlying ? Schedule("DisableBlockPedestals", RELEASE_AFTER_PARTICLE) : DisableBlockPedestals();
    // A map tutorial opens the next dialog itself, when it is over.
    if (CastleTutorialsManager::WillShowTutorial()) showLevelSummary = false;
    if (showLevelSummary && coverEnded && !levelSummaryClosedWithCloseBtn()) to->OnClick(true);
    EndTravel();
}

// Runs at the shop keeper's pause and again at the real end, so PlayerAnimationEnded can be heard
// twice in one visit.
void MapController::EndTravel() {
    cameraScrollCanvas->SetActive(true);
    Messenger::Broadcast(events::PlayerAnimationEnded);
}

Routine MapController::IntroduceBrendle() {
    if (AppConfig::Instance()->Quality >= QualityLevel::MEDIUM) {
        Destroy(Instantiate(Template::Load("OnDemand/Particles/Particle_BrendleCart")), CART_LIFETIME);
        // The popover opens while the cart still has 1.2 of its 3 seconds to live. Below medium
        // quality both cart and wait are skipped.
        co_await Seconds(CART_WAIT);
    }
    EndTravel();
    Messenger::AddListener(events::OverlayHidden, this, &MapController::OnBrendlePopoverHidden);
    UIController::PopoverAction(
        true, [] { MapUIController::Current()->brendlePopover<Popover>()->Show(); }, UISound::NONE);
}

void MapController::OnBrendlePopoverHidden() {
    // Removed at the first hidden overlay, otherwise every later popover would start the travel
    // again.
    Messenger::RemoveListener(events::OverlayHidden, this, &MapController::OnBrendlePopoverHidden);
    if (lastToButton) StartRoutine(FindMarker(nullptr, lastToButton));
}

// Shows the notice at once and returns false if the particle prefab carries no TravelParticle, so
// the caller does not wait for an arrival.
bool MapController::AnnouncePowerUp(PowerUpType powerUp, const Vec3& from) {
    PlayUISound(&SoundManager::powerUpUnlocked);
    const Ref<TravelParticle> flyer = Instantiate(congratulationsParticlePrefab, from)->Get<TravelParticle>();
    if (!flyer) {
        MapUIController::Current()->ShowPowerUpUnlocked(powerUp);
        return false;
    }
    // The power-up travels as text: value 3 becomes "UnlockPowerUp_3", which
    // OnTravelParticleArrived turns back into 3. Both sides must use the same prefix.
    flyer->particleInfo = UNLOCK_PREFIX + std::to_string(static_cast<int>(powerUp));
    flyer->destination = congratulationsParticleDestination;
    flyer->paused = false;
    return true;
}

// Other particles send this message too, so those without the prefix are ignored. If the number
// cannot be parsed no notice appears, but the buttons are still released.
void MapController::OnTravelParticleArrived(const std::string& particleInfo) {
    if (particleInfo.find(UNLOCK_PREFIX) == std::string::npos) return;
    const std::optional<int> powerUp = Strings::ParseInt(Strings::Replace(particleInfo, UNLOCK_PREFIX, ""));
    if (powerUp) MapUIController::Current()->ShowPowerUpUnlocked(static_cast<PowerUpType>(*powerUp));
    DisableBlockPedestals();
}

void MapController::UnlockedPowerUpButtonClicked() {
    selected_level::ReportFunnelStep("_congratulations_continue_pressed");
    if (lastToButton && coverEnded && !levelSummaryClosedWithCloseBtn())
        Schedule("ShowLevelSummary", SUMMARY_AFTER_NOTICE);
}

void MapController::ShowNextLevelSummary() {
    if (levelSummaryClosedWithCloseBtn() || !coverEnded) return;
    const Ref<LevelNode> next = NextMainNode();
    // Without a travel in this visit there is no target yet, so the next main node's button is
    // used, if it exists.
    if (!lastToButton && next) lastToButton = next->Button();
    if (lastToButton) {
        // With no button to click, the level is selected by its node instead. That bypasses the
        // button's own checks, hence the test for a road block.
        Schedule("ShowLevelSummary", NEXT_SUMMARY_DELAY);
    } else if (next && !IsUserInRoadblock()) {
        Messenger::Broadcast(events::LevelSelected, {next->number, next->branch});
    }
}

void MapController::ShowLevelSummary() {
    // Passes false, so a click scheduled while the buttons are blocked is refused.
    if (lastToButton) lastToButton->OnClick(false);
}

}  // namespace glint
