/*
 * Fills the dialog for the selected level and lets it end in one of two ways, play or close. Show
 * resets the closing state, fills in the goal, stars and power-ups, and hides the close buttons
 * where a tutorial wants the level played. Both play methods ask for a life first, write their
 * choices into the shared play session and only then call Launch, which schedules the hand-over to
 * the UIController. The flags playButtonAlreadyClicked and closing shut each other out, so the
 * first answer wins and later clicks do nothing.
 */
#include "ui/level_dialogs/level_popover_map.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "core/quality/ondemand_constants.h"
#include "engine/render/sprite.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "flight/events.h"
#include "map/leaderboard/leaderboard_ui.h"
#include "play/controller/game_controller.h"
#include "tutorials/map/castle_tutorials_manager.h"
#include "ui/dialogs/lives_offer.h"
#include "ui/dialogs/ui_controller.h"
#include "ui/power_ups/pre_level_power_ups.h"
#include "ui/screen/selected_level.h"

namespace glint {
namespace {

constexpr float SECONDS_TO_PLAY = 0.1f;
constexpr LevelIndex FIRST_BONUS_LEVEL{0, 5};

// The number indexes both sprite lists. The heap is a pointer to a member, so the table can name
// one of the dialog's anchor fields without having a dialog; entries that leave it out get the low
// heap.
struct GoalPicture {
    int number;
    /// Upwards, as a share of its height.
    float offset;
    float LevelPopover::*snowHeap = &LevelPopover::snowHeapLowAnchoredPosition;
};

GoalPicture PictureOf(LevelType type) {
    switch (type) {
        case LevelType::DROP_HEART: return {0, 0.1f, &LevelPopover::snowHeapHighAnchoredPosition};
        case LevelType::FIGHT_THE_FREEZING: return {1, 0.04f};
        case LevelType::HOLES: return {2, 0.05f, &LevelPopover::snowHeapHighAnchoredPosition};
        case LevelType::TORCH: return {3, 0.07f};
        case LevelType::TROLLS: return {4, 0.1f};
        case LevelType::COLORED_AND_TORCH: return {6, 0.05f};
        case LevelType::PAINT: return {7, 0.05f};
        case LevelType::FLURRIK: return {8, -0.02f, &LevelPopover::snowHeapLowestAnchoredPosition};
        case LevelType::TROLLS_CRYSTALS: return {9, 0.05f};
        case LevelType::BUILD_A_SCULPTURE: return {10, 0.05f};
        case LevelType::SCORE: return {11, 0.05f};
        case LevelType::COLORED: break;
    }
    // COLORED and any type without a case of its own end here, which is why 5 is missing from the
    // numbers above.
    return {5, 0.05f};
}

/// A tutorial has led the player to this level, and wants it played.
bool MustBePlayed(const LevelData& level) {
    // Holds only until the level has a score. The first bonus level needs nothing more, while the
    // creature lesson must also be switched on in the config and not yet be marked in the progress
    // preferences.
    const VelmoraUser& user = SaveManager::User();
    const bool teachesFlurriks = Level::Instance()->IsLevelTutorial(Tutorials::FLURRIKS, level.codifiedIndex) &&
                                 AppConfig::Instance()->Flurriks && user.GetIntProgressPref("FlurriksTutorial") == 0;
    return (teachesFlurriks || level.codifiedIndex == FIRST_BONUS_LEVEL.CodifiedIndex()) &&
           user.GetScore(level.codifiedIndex) <= 0;
}

}  // namespace

void LevelPopoverMap::Describe(TypeBuilder<LevelPopoverMap>& type) {
    using Self = LevelPopoverMap;
    type.Extends<LevelPopover>()
        .Required("playButton", &Self::playButton)
        .Required("objetiveMessage", &Self::objetiveMessage)
        .Required("goalImage", &Self::goalImage)
        .Required("goalSprites", &Self::goalSprites)
        .Required("summerGoalSprites", &Self::summerGoalSprites)
        .Required("playParticles", &Self::playParticles)
        .Required("preLevelPowerUps", &Self::preLevelPowerUps)
        .Method("PlayButtonClicked", &Self::PlayButtonClicked)
        .Method("PlayFlurriksFreeButtonClicked", &Self::PlayFlurriksFreeButtonClicked)
        .Method("CloseButtonClickedMap", &Self::CloseButtonClickedMap)
        .Method("InviteButtonClickedMap", &Self::InviteButtonClickedMap)
        .Method("DelayedPlay", &Self::DelayedPlay);
}
GLINT_COMPONENT(LevelPopoverMap);

void LevelPopoverMap::Show(const LevelData& level) {
    closing = false;
    if (leaderboard) leaderboard->Load(level.codifiedIndex);
    Open();
    AnimatePlayButton(false);
    showPlayAnimator = true;
    objetiveMessage->text = selected_level::GoalText();
    levelName->text = selected_level::Title();
    SetGoalBackground(level);
    // Counts the stars still to be lit, not the dark ones. With 2 earned, the tests are 2 > 0, 1 >
    // 0 and 0 > 0, so the first two are shown and the third is hidden.
    int unlit = SaveManager::User().GetStars(level.codifiedIndex);
    for (const Ref<SceneObject>& star : Stars()) star->SetActive(unlit-- > 0);
    ShowGoalPanel();
    preLevelPowerUps->Init(AppConfig::Instance()->PreLevelPowerUpsAvailable, level);
    if (!MustBePlayed(level)) return;
    if (closeButton) closeButton->SetActive(false);
    closeNoHighscoresButton->SetActive(false);
}

void LevelPopoverMap::SetGoalBackground(const LevelData& level) {
    const GoalPicture picture = PictureOf(level.type);
    // Looked up for every level, even where the winter picture is used, so both lists need an
    // entry for each number up to 11. A list that is too short makes at() throw; a missing summer
    // picture must be an empty string instead.
    const std::string& summerName = summerGoalSprites.at(picture.number);
    const std::string& name = level.branch > 0 && !summerName.empty() ? summerName : goalSprites.at(picture.number);
    goalImage->sprite = Sprite::Load(OndemandConstants::GOAL_SPRITES_PATH + name);
    const Ref<Widget> frame = goalImage->GetWidget(), heap = snowHeap->GetWidget();
    // On a frame 300 high, an offset of 0.1 raises the picture by 30 and -0.02 lowers it by 6. The
    // height is read from the widget, so the shares hold for frames of other sizes.
    frame->SetAnchoredPosition({0, frame->Height() * picture.offset});
    // Only the upper edge of the heap's anchors moves; the lower anchor and the horizontal one
    // keep their values.
    heap->SetAnchors(heap->AnchorMin(), {heap->AnchorMax().x, this->*picture.snowHeap});
}

void LevelPopoverMap::ShowGoalPanel() { IsAnimated() ? TriggerShow() : FadeIn(); }

void LevelPopoverMap::OnFrame() {
    // The tutorial is asked first, so while one is active the back key is not even taken here.
    if (!CastleTutorialsManager::anyMapTutorialActive() && TakeBackKey()) CloseButtonClickedMap();
}

void LevelPopoverMap::CloseButtonClickedMap() {
    // The order matters: once play has been clicked, the exchange is skipped and closing stays
    // down. Otherwise it tests and raises the flag in one step, so a second click returns here.
    if (playButtonAlreadyClicked || std::exchange(closing, true)) return;
    AnimatePlayButton(showPlayAnimator = false);
    UIController::PopoverAction(
        false, [this] { Dismiss(); }, UISound::CANCEL);
}

void LevelPopoverMap::PlayButtonClicked(bool useFlurriks) {
    if (playButtonAlreadyClicked || closing) return;
    if (!HasLifeLeft()) {
        popUpOverlayed() = true;
        const Action uncover = [] { popUpOverlayed() = false; };
        // Runs the whole method again, including the check for a life, with the copied choice of
        // creatures. The copy is needed because the callback can outlive this call.
        const Action play = [=, this] {
            PlayButtonClicked(useFlurriks);
            uncover();
        };
        return OfferLives("pre_game_store", play, uncover);
    }
    selected_level::ReportFunnelStep("_play_pressed");
    // A reference, so that the choices land in the shared session. They have to be there before
    // Launch starts the countdown to the level.
    PlaySession& session = GameController::Session();
    session.startingPowerUps = preLevelPowerUps->powerUpsSelected;
    session.playWithFlurriks = useFlurriks;
    playParticles->SetActive(IsAnimated());
    Launch(useFlurriks ? "play_level_flurriks" : "play_level");
}

void LevelPopoverMap::PlayFlurriksFreeButtonClicked() {
    if (playButtonAlreadyClicked || closing) return;
    // Nothing has to be undone when this offer is declined, as popUpOverlayed is not raised on
    // this path; hence the empty action.
    if (!HasLifeLeft()) return OfferLives("pre_game_store", [this] { PlayFlurriksFreeButtonClicked(); }, {});
    GameController::Session().consumeFlurriks = false;
    // This route does not copy the selection from preLevelPowerUps as the ordinary one does, but
    // announces the creatures as selected.
    Messenger::Broadcast(events::PowerUpSelected, PowerUpType::FLURRIKS);
    GameController::Session().playWithFlurriks = true;
    Launch("play_level_flurriks_free");
}

void LevelPopoverMap::Launch(std::string_view button) {
    // Raised before anything else, so that clicks during the short wait before DelayedPlay are
    // ignored by both play methods and by closing.
    playButtonAlreadyClicked = true;
    Level::Instance()->lastPlayedLevelCodifiedIndex = Level::Instance()->SelectedLevel().AnalyticsCodifiedIndex();
    selected_level::ReportNavigation(button, selected_level::MAP_PLACE, selected_level::Place());
    UIController::PopoverAction(
        std::nullopt, [this] { Schedule("DelayedPlay", SECONDS_TO_PLAY); }, UISound::PLAY_CLICK);
}

void LevelPopoverMap::DelayedPlay() { UIController::Instance->Call("DelayedPlay"); }

}  // namespace glint
