/*
 * Runs the map's lessons as short chains of steps that share one overlay. CheckTutorials starts
 * the branch or the chest lesson once the menu cover is out of the way, while OnLevelSelected adds
 * the steps that play over a level dialog. A step picks its controls with ShowOnly, then shows the
 * overlay with a spotlight or over the dialog. What is due is read from the player record, which
 * this class never writes. The blocks on scrolling and buttons, the active flag and the hidden
 * stars last until EndTutorial.
 */
#include "tutorials/map/castle_tutorials_manager.h"

#include <algorithm>

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "map/chests/treasure_chest.h"
#include "map/events.h"
#include "map/map_controller.h"
#include "map/nodes/level_node.h"
#include "map/screen/map_ui_controller.h"
#include "map/screen/menu_controller.h"
#include "tutorials/funnel/ftue_logs_manager.h"
#include "tutorials/props/tutorial_popover.h"
#include "ui/fitting/camera_size_controller.h"
#include "ui/fitting/followers.h"
#include "ui/level_dialogs/level_popover_map.h"
#include "ui/power_ups/pre_level_power_up_element.h"
#include "ui/screen/selected_level.h"

namespace glint {
namespace {

constexpr int FIRST_BRANCH = 5;
/// The same level, as the map and as the catalogue count.
constexpr LevelIndex FIRST_BRANCH_NODE{1, FIRST_BRANCH}, FIRST_BRANCH_LEVEL{0, FIRST_BRANCH};

constexpr float START_DELAY = 0.5f;
/// Time for the branch to unveil itself, and for the level dialog to settle.
constexpr float UNVEILING_SECONDS = 2, LEVEL_DIALOG_SECONDS = 1.2f;
/// As wide as the level dialog's row of stars, and as high as two lines.
constexpr Vec2 CREATURE_HINT_SIZE{600, 110};
// The second offset is scaled by Narrowness and added to the first: at 4:3 the spotlight sits at
// (-5, -7, 0) from the chest, at 16:9 at (-2, -7, 0).
constexpr Vec3 CHEST_SPOTLIGHT_OFFSET{-2, -7, 0}, NARROW_CHEST_SPOTLIGHT_OFFSET{-3, 0, 0};

/// 0 at 16:9 and 1 at 4:3.
float Narrowness() { return CameraSizeController::GetParamValue(Camera::Main()->Aspect(), 0, 1); }

bool IsCreatureLessonDue(LevelIndex node) {
    // The lesson belongs to the level right after the unlocking one: an unlock value of 7 makes it
    // due at codified index 8, and at no other.
    return node.CodifiedIndex() == Level::Instance()->UnlockPowerupInLevel(PowerUpType::FLURRIKS) + 1 &&
           SaveManager::User().GetIntProgressPref("FlurriksTutorial") == 0 && AppConfig::Instance()->Flurriks;
}

Ref<SceneObject> MapCamera() { return MapController::instance->mapCamera->Object(); }

}  // namespace

void CastleTutorialsManager::Describe(TypeBuilder<CastleTutorialsManager>& type) {
    using Self = CastleTutorialsManager;
    type.Required("tutorialPopover", &Self::tutorialPopover)
        .Required("info", &Self::info)
        .Required("chestIcon", &Self::chestIcon)
        .Required("pedestalTap", &Self::pedestalTap)
        .Required("playButton", &Self::playButton)
        .Required("selectFlurriksIcon", &Self::selectFlurriksIcon)
        .Required("flurriksSelectedIcon", &Self::flurriksSelectedIcon)
        .Field("mapUIController", &Self::mapUIController)
        .Field("scrollRectCamera", &Self::scrollRectCamera)
        .Field("cofre", &Self::cofre)
        .Field("branchZoomPosition", &Self::branchZoomPosition)
        .Field("chestZoomPosition", &Self::chestZoomPosition)
        .Field("ipadZoomOffset", &Self::ipadZoomOffset)
        .Field("zoomAnimation", &Self::zoomAnimation)
        .Field("zoomInTime", &Self::zoomInTime)
        .Method("BranchesTutorialLevelClicked", &Self::BranchesTutorialLevelClicked)
        .Method("FlurriksSelected", &Self::FlurriksSelected)
        .Method("PlayBranchLevel", &Self::PlayBranchLevel);
}
GLINT_COMPONENT(CastleTutorialsManager);

void CastleTutorialsManager::OnCreate() {
    Instance = this;
    // Kept before any step runs, because ShowOverDialog makes the overlay transparent and
    // ShowWithSpotlight needs the full shade back.
    _shade = tutorialPopover->Get<Image>()->color;
    // Scaled once, in place, so that later code can use it as it is: an x of 6 stays 6 at 4:3, is
    // 3 halfway and 0 at 16:9. Scaling it a second time would shrink it again.
    ipadZoomOffset *= Narrowness();
    Messenger::AddListener(events::LevelSelected, this, &CastleTutorialsManager::OnLevelSelected);
}

void CastleTutorialsManager::OnStart() {
    if (MenuController::menuShowed()) return CheckTutorials();
    Messenger::AddListener(events::CoverAnimationEnded, this, &CastleTutorialsManager::OnCoverEnded);
    // Scrolling is blocked already while the cover is still moving, so the map cannot be dragged
    // away before CheckTutorials runs.
    if (WillShowTutorial()) BlockCameraScroll();
}

void CastleTutorialsManager::OnCoverEnded() {
    Messenger::RemoveListener(events::CoverAnimationEnded, this, &CastleTutorialsManager::OnCoverEnded);
    CheckTutorials();
}

bool CastleTutorialsManager::ShowBranchTutorial() const {
    // The match is exact: at a MaxLevel of 6 the lesson is no longer due, even if the preference
    // is still 0.
    const VelmoraUser& player = SaveManager::User();
    return player.MaxLevel() == FIRST_BRANCH && player.GetIntProgressPref("BranchesTutorial") == 0;
}

bool CastleTutorialsManager::ShowChestTutorial() const {
    const VelmoraUser& player = SaveManager::User();
    // The chest's own id is the preference key. The score is looked up with the catalogue's index
    // of the branch level, not with the map's node index.
    return player.GetIntProgressPref(cofre->id) == 0 && player.GetScore(FIRST_BRANCH_LEVEL.CodifiedIndex()) > 0;
}

void CastleTutorialsManager::CheckTutorials() {
    if (!WillShowTutorial()) return;
    BlockCameraScroll();
    MapController::blockMapButtons() = true;
    // The branch lesson goes first if both are due. The routine starts with a delay, so the
    // buttons are blocked beforehand to cover that gap.
    StartRoutine(ShowBranchTutorial() ? BranchTutorial() : ChestTutorial());
}

Routine CastleTutorialsManager::BranchTutorial() {
    co_await Seconds(START_DELAY);
    _active = true;
    ZoomIn(branchZoomPosition);
    ShowOnly({});
    info->text = Localization::Instance()->Get("branches_tuto_step1");
    scrollRectCamera->SetNormalizedPosition(0);
    ShowWithSpotlight(MapController::instance->GetNode(FIRST_BRANCH_NODE)->Object()->Position());
    // Coming straight from winning level 4, the tap control appears 2.5 seconds after the start
    // instead of 0.5, since the branch is still unveiling itself.
    if (MapController::LevelWon().Number == FIRST_BRANCH - 1) co_await Seconds(UNVEILING_SECONDS);
    pedestalTap->SetActive(true);
}

void CastleTutorialsManager::BranchesTutorialLevelClicked() {
    FTUELogsManager::Instance()->LogFTUE("_preview_displayed",
                                         Level::Instance()->GetLevel(FIRST_BRANCH_NODE.Number, FIRST_BRANCH));
    tutorialPopover->Hide();
    // The map's buttons are still blocked by CheckTutorials at this point, hence ignoreBlock. The
    // lesson goes on in OnLevelSelected when the selection of this node is announced.
    MapController::instance->GetNode(FIRST_BRANCH_NODE)->Button()->OnClick(/*ignoreBlock=*/true);
}

void CastleTutorialsManager::OnLevelSelected(LevelIndex node) {
    if (IsCreatureLessonDue(node)) {
        _active = true;
        // Keeps the level from being started with this button before the hint appears.
        // PlayBranchLevel later calls the dialog's PlayButtonClicked directly.
        LevelDialog()->playButton->interactable = false;
        After(LEVEL_DIALOG_SECONDS, [this] { CreatureStep(); });
    } else if (node == FIRST_BRANCH_NODE && ShowBranchTutorial()) {
        _active = true;
        After(LEVEL_DIALOG_SECONDS, [this] { BranchLevelStep(); });
    }
}

void CastleTutorialsManager::BranchLevelStep() {
    info->SetEnabled(false);
    ShowOnly({playButton});
    ShowOverDialog();
}

void CastleTutorialsManager::CreatureStep() {
    // A level that has been won keeps its close button, so its dialog may be gone by now.
    if (!MapUIController::IsDialogUp()) {
        // The lesson will not run, so the button disabled in OnLevelSelected is given back before
        // everything else is released.
        LevelDialog()->playButton->interactable = true;
        return EndTutorial();
    }
    info->text = Localization::Instance()->Get("branches_tuto_step2");
    // A level not played yet has only empty stars to show: the hint takes their place, clear of the goal below them.
    _hiddenStars = LevelDialog()->starEmpty1->Object()->Parent();
    const Ref<Widget> hint = info->GetWidget();
    hint->SetSizeDelta(CREATURE_HINT_SIZE);
    info->Object()->SetPosition(_hiddenStars->Position());
    // Copying the world position can bring a depth along. Only x and y are kept, so a local
    // position of (10, 20, -5) becomes (10, 20, 0).
    info->Object()->SetLocalPosition({Vec2(info->Object()->LocalPosition()), 0});
    _hiddenStars->SetActive(false);
    ShowOnly({selectFlurriksIcon});
    ShowOverDialog();
}

void CastleTutorialsManager::FlurriksSelected() {
    ShowOnly({playButton, flurriksSelectedIcon});
    // The icon on the overlay follows a rectangle in the dialog, and that link leads to the real
    // power-up element to select. Without a rectangle the selection is skipped, but the play
    // button is shown all the same.
    if (const Ref<Widget> element = selectFlurriksIcon->Get<SetPosAndScaleUIByTagRect>()->ReferenceRect())
        element->Object()->GetInChildren<PreLevelPowerUpElement>()->Select();
}

// Serves the branch and the creature lesson alike, since EndTutorial brings the stars back only if
// they were hidden.
void CastleTutorialsManager::PlayBranchLevel() {
    tutorialPopover->Hide();
    LevelDialog()->PlayButtonClicked(/*useFlurriks=*/false);
    EndTutorial();
}

Routine CastleTutorialsManager::ChestTutorial() {
    co_await Seconds(START_DELAY);
    _active = true;
    BlockCameraScroll();
    // Comes after the scroll reset, so that the saved camera position belongs to the map's start,
    // and before ShowWithSpotlight, which aims from the zoom target set here.
    ZoomIn(chestZoomPosition);
    info->text = Localization::Instance()->Get("open_chest_tuto_step1");
    ShowOnly({chestIcon});
    ShowWithSpotlight(cofre->Object()->Position() + CHEST_SPOTLIGHT_OFFSET +
                      NARROW_CHEST_SPOTLIGHT_OFFSET * Narrowness());
    Messenger::AddListener(events::OpenTreasureChest, this, &CastleTutorialsManager::OnOpenTreasureChest);
    Messenger::AddListener(events::TreasureChestHidden, this, &CastleTutorialsManager::OnTreasureChestHidden);
    selected_level::ReportFunnelStep("_chest_tutorial_displayed");
}

void CastleTutorialsManager::OnOpenTreasureChest() {
    // Dropped at the first opening, so the tap is reported once for each showing of the lesson.
    Messenger::RemoveListener(events::OpenTreasureChest, this, &CastleTutorialsManager::OnOpenTreasureChest);
    selected_level::ReportFunnelStep("_chest_tutorial_tap");
}

void CastleTutorialsManager::OnTreasureChestHidden() {
    MapController::instance->ShowNextLevelSummary();
    selected_level::ReportFunnelStep("_chest_tutorial_collect_pressed");
    EndTutorial();
}

// Common end of all the lessons. It releases everything whichever lesson took it, so it also works
// for the creature lesson, which blocks neither scrolling nor map buttons itself.
void CastleTutorialsManager::EndTutorial() {
    _active = false;
    if (_hiddenStars) _hiddenStars->SetActive(true);
    _hiddenStars = nullptr;
    scrollRectCamera->SetEnabled(true);
    MapController::blockMapButtons() = false;
}

Ref<LevelPopoverMap> CastleTutorialsManager::LevelDialog() const {
    return mapUIController->levelPopover().As<LevelPopoverMap>();
}

// Goes through all five controls and switches off those not listed, so an empty list hides them
// all. A new control must be added to this array, or it would stay as the previous step left it.
void CastleTutorialsManager::ShowOnly(std::initializer_list<Ref<SceneObject>> controls) {
    for (const Ref<SceneObject> control :
         {chestIcon, pedestalTap, playButton, selectFlurriksIcon, flurriksSelectedIcon})
        control->SetActive(std::ranges::count(controls, control) > 0);
}

void CastleTutorialsManager::ShowWithSpotlight(const Vec3& place) {
    // The spotlight is fixed on the screen when it is shown, so it is aimed from where the zoom will end.
    const Vec3 now = MapCamera()->LocalPosition();
    MapCamera()->SetLocalPosition(_zoomTarget);
    // The offset that ZoomIn added to the camera is taken off the place again. For the chest at
    // 4:3, with the default offset, the mask is aimed at (-11, -7, 0) from it.
    tutorialPopover->UseMask(place - ipadZoomOffset);
    tutorialPopover->Get<Image>()->color = _shade;
    tutorialPopover->Show();
    // Put back within the same call, with no wait in between, so the running zoom is not seen to
    // jump.
    MapCamera()->SetLocalPosition(now);
}

void CastleTutorialsManager::ShowOverDialog() {
    tutorialPopover->Get<Image>()->color = _shade.WithAlpha(0);
    tutorialPopover->Show();
}

void CastleTutorialsManager::BlockCameraScroll() {
    scrollRectCamera->SetNormalizedPosition(0);
    scrollRectCamera->SetEnabled(false);
}

void CastleTutorialsManager::ZoomIn(const Vec3& position) {
    // Must be read before the move starts, as ZoomOutChest returns to it. Another ZoomIn replaces
    // the saved position.
    previousCameraPosition = MapCamera()->LocalPosition();
    MoveCamera(position + ipadZoomOffset);
}

void CastleTutorialsManager::ZoomOutChest() { MoveCamera(previousCameraPosition); }

void CastleTutorialsManager::MoveCamera(const Vec3& target) {
    _zoomTarget = target;
    // Two zooms at once would both write the camera's position, so the earlier one is stopped. The
    // new one starts from wherever the camera has got to.
    _zoom.Stop();
    _zoom = StartRoutine(Tween(zoomInTime, [this, from = MapCamera()->LocalPosition()](float progress) {
        // The last step takes the target itself, so the camera ends exactly there even if the
        // curve does not end at 1.
        MapCamera()->SetLocalPosition(progress < 1 ? Lerp(from, _zoomTarget, zoomAnimation.Evaluate(progress))
                                                   : _zoomTarget);
    }));
}

}  // namespace glint
