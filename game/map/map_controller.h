/// The world map's controller, and what the rest of the game remembers of the map between visits.
#pragma once

#include <map>

#include "core/kinds.h"
#include "core/levels/level_index.h"
#include "engine/animation/curve.h"
#include "engine/scene/signal.h"
#include "engine/scene/template.h"
#include "play/dialogs/popover.h"

namespace glint {

class Camera;
class FacebookUser;
class LevelNode;
class ResizableMapButton;
struct Roadblock;

/// Two numberings meet here. Nodes, road blocks and `LevelSelected` count from 1; the catalogue, `LevelWon` and
/// `LastIndicatorPosition` count from 0. So node {MaxLevel + 1, 0} is the next main level to play.
class MapController final : public Component, public ITargetFrameRateDefiner {
public:
    static constexpr int MAIN_LEVELS = 105;
    /// The progress at which the shop keeper arrives.
    static constexpr int WHEN_SHOW_BRENDLE = 7;
    static constexpr LevelIndex NO_LEVEL{-1, 0};
    static constexpr int RESTING_FRAME_RATE = 30, MOVING_FRAME_RATE = 60;

    static inline Ref<MapController> instance;
    /// Moves the map's moving objects, once a frame.
    Signal<> movementCallback;

    Ref<Camera> mapCamera;
    /// Holds the scroll view, and is switched off while the marker travels.
    Ref<SceneObject> cameraScrollCanvas;
    Template friendIndicatorPrefab;
    /// Where a marker hangs in a pedestal's marker holder.
    Vec3 friendPosOffset;
    float firstIndicatorScale = 1, secondIndicatorScale = 1, thirdIndicatorScale = 1;
    /// Flies from the marker to its destination to announce a new power-up.
    Template congratulationsParticlePrefab;
    Ref<SceneObject> congratulationsParticleDestination;
    /// The shop keeper's kiosk.
    Ref<SceneObject> BrendleLowPoly;
    float branchAppearSpeed = 1;
    /// How a node pops up while its branch is unveiled; 0 only at 0.
    Curve branchScaleCurve{Ease::OutBack};
    float introAnimPosition = -120;
    float introDuration = 3.9f;

    static void Describe(TypeBuilder<MapController>& type);

    /// Makes the map play its introduction when it is next entered.
    static bool& comingFromLevelZero();
    /// Map buttons take only the clicks that ignore the block.
    static bool& blockMapButtons();
    /// The player closed the last level's summary rather than continuing, so no level dialog opens by itself.
    static bool& levelSummaryClosedWithCloseBtn();

    /// The first win that this visit celebrates, or `NO_LEVEL`. It stays readable until the next visit.
    static LevelIndex LevelWon();
    /// Where the player's marker stands, or `NO_LEVEL`.
    static LevelIndex LastIndicatorPosition();
    static void SetLastIndicatorPosition(LevelIndex level);

    /// Null when there is none, and from a gate's opening until the next refresh.
    static const Roadblock* NextRoadblock();
    static void SetNextRoadblock(const Roadblock* roadblock);
    /// Finds the nearest closed road block ahead of the player.
    static void RefreshRoadblockInfo();
    static bool IsUserInRoadblock();

    static bool NextLevelUnlockPowerUp();
    static bool ShowBrendle();

    /// By node number; none when the map has no such node.
    Ref<LevelNode> GetNode(LevelIndex index) const;
    /// The scroll value that puts the camera `offset` behind the level that the player last had to do with.
    float GetInitialCameraPosition(float minPos, float maxPos, float offset) const;
    void SetTargetFrameRate() override;

    /// The notice of a new power-up has been dismissed.
    void UnlockedPowerUpButtonClicked();
    /// Opens the next level's dialog, unless the player has chosen to stay on the map.
    void ShowNextLevelSummary();
    void ShowLevelSummary();
    void DisableBlockPedestals() { blockMapButtons() = false; }

    // For a social network's sign-in.
    void OnUserLoggedIn(bool success);
    void OnUserProgresUpdated();
    void OnLogout(bool success);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { movementCallback.Emit(); }
    void OnCoverEnded();
    void OnRoadblockUnlocked();
    void OnUserInfoLoaded();
    void OnLeaderboardLoaded();
    Routine PlayIntro();
    Ref<LevelNode> NextMainNode() const;

    void TryInstantiateUserIndicator(const FacebookUser& user, int nodeNumber);
    Ref<LevelNode> ChoosePlayerNode(int nodeNumber, Ref<LevelNode> next);
    bool WaitsAtFork(int forkNumber) const;
    void OfferLivesNotification();

    void StartPlayerIndicatorSequence(Ref<LevelNode> destination);
    Routine FindButtons(Ref<LevelNode> destination);
    Routine FindMarker(Ref<ResizableMapButton> from, Ref<ResizableMapButton> to);
    /// Without `from`, the marker goes on from where it paused.
    Routine Travel(Ref<SceneObject> marker, Ref<ResizableMapButton> from, Ref<ResizableMapButton> to);
    Routine WaitAtStart(Ref<SceneObject> marker, Ref<ResizableMapButton> from, Ref<ResizableMapButton> to);
    Routine Glide(Ref<SceneObject> marker, Ref<ResizableMapButton> to, float duration);
    void AbandonTravel(Ref<SceneObject> marker, Ref<LevelNode> destination);
    void EndTravel();
    void ScheduleSafetyReleases();
    Routine IntroduceBrendle();
    void OnBrendlePopoverHidden();
    static PowerUpType GetPowerUpToUnlock(Ref<ResizableMapButton> to);
    /// True when a particle is on its way to open the notice.
    bool AnnouncePowerUp(PowerUpType powerUp, const Vec3& from);
    void OnTravelParticleArrived(const std::string& particleInfo);

    std::map<LevelIndex, Ref<LevelNode>> nodesByIndex;
    Ref<ResizableMapButton> lastToButton;
    bool coverEnded = false;
    bool congratulationsShowed = false;
    bool brendleShowed = false;
};

}  // namespace glint
