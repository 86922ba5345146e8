/// The map's tutorials: the first side branch, its treasure chest, and taking the snow creatures into a level.
#pragma once

#include <initializer_list>

#include "core/levels/level_index.h"
#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

class Label;
class LevelPopoverMap;
class MapUIController;
class ScrollView;
class TreasureChest;
class TutorialPopover;

/// Each tutorial comes back until the player record shows that its goal has been reached.
class CastleTutorialsManager final : public Component {
public:
    /// None outside the map.
    static inline Ref<CastleTutorialsManager> Instance;

    Ref<TutorialPopover> tutorialPopover;
    Ref<Label> info;
    /// The dialog's controls; each step shows only its own.
    Ref<SceneObject> chestIcon, pedestalTap, playButton, selectFlurriksIcon, flurriksSelectedIcon;
    Ref<MapUIController> mapUIController;
    Ref<ScrollView> scrollRectCamera;
    /// The first branch's chest.
    Ref<TreasureChest> cofre;
    /// Local positions of the camera, with the map scrolled to its start.
    Vec3 branchZoomPosition{4.2f, 14.6f, 78}, chestZoomPosition{5.1f, 17.3f, 79.9f};
    /// Added to those in full at 4:3, and not at all at 16:9.
    Vec3 ipadZoomOffset{6, 0, 0};
    Curve zoomAnimation{Ease::InOutSine};
    float zoomInTime = 0.5f;

    static void Describe(TypeBuilder<CastleTutorialsManager>& type);

    static bool WillShowTutorial() {
        return Instance && (Instance->ShowBranchTutorial() || Instance->ShowChestTutorial());
    }
    /// From the moment that a tutorial takes over until its end.
    static bool anyMapTutorialActive() { return Instance && Instance->_active; }

    /// Whether that tutorial is due.
    bool ShowBranchTutorial() const;
    bool ShowChestTutorial() const;

    void BranchesTutorialLevelClicked();
    void FlurriksSelected();
    void PlayBranchLevel();
    void ZoomOutChest();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnCoverEnded();
    void CheckTutorials();
    void OnLevelSelected(LevelIndex node);
    void OnOpenTreasureChest();
    void OnTreasureChestHidden();

    Routine BranchTutorial();
    void BranchLevelStep();
    void CreatureStep();
    Routine ChestTutorial();
    void EndTutorial();

    Ref<LevelPopoverMap> LevelDialog() const;
    void ShowOnly(std::initializer_list<Ref<SceneObject>> controls);
    void ShowWithSpotlight(const Vec3& place);
    /// Over a dialog, which the overlay has already set apart from the map, the lesson adds no shade of its own.
    void ShowOverDialog();
    void BlockCameraScroll();
    void ZoomIn(const Vec3& position);
    void MoveCamera(const Vec3& target);

    Vec3 previousCameraPosition, _zoomTarget;
    Color _shade;
    /// The level dialog's row of stars, which the hint of the creatures stands in for.
    Ref<SceneObject> _hiddenStars;
    RoutineHandle _zoom;
    bool _active = false;
};

}  // namespace glint
