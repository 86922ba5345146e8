/*
 * Opens, dresses, animates and closes a level dialog, leaving its contents to derived classes.
 * `Init` leaves it inactive, and `Open` activates it and applies the skin before an entrance is
 * played. Above the lowest quality, entrance and exit are animator triggers, and the end of the
 * exit arrives as a message. At the lowest quality a fade routine does both. Either exit ends in
 * `OnHidden`, which is where derived classes put their cleanup.
 */
#include "ui/level_dialogs/level_popover.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/quality/ondemand_constants.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "map/leaderboard/leaderboard_ui.h"
#include "tutorials/events/state_broadcast.h"
#include "ui/dialogs/ui_controller.h"
#include "ui/dialogs/ui_sounds.h"
#include "ui/screen/selected_level.h"

namespace glint {
namespace {

constexpr int LEVEL_DIALOG_FRAME_RATE = 30;
constexpr float FADE_SECONDS = 0.15f;

// A type of its own, by which `World::Service` finds this one flag. It is shared by every level
// dialog rather than kept in each.
struct Covered {
    bool value = false;
};

/// Leaves the image alone when either is missing.
void Dress(Ref<Image> image, const SpritePtr& sprite, std::optional<ImageMode> mode = {}) {
    if (!image || !sprite) return;
    image->sprite = sprite;
    // Without a mode the image keeps the one it has, as the snow heap and the empty stars do.
    image->mode = mode.value_or(image->mode);
}

}  // namespace

// The method names are strings that animation events refer to, so renaming a function must not
// change the name given here.
void LevelPopover::Describe(TypeBuilder<LevelPopover>& type) {
    using Self = LevelPopover;
    type.Extends<Popover>()
        .Required("levelName", &Self::levelName)
        .Required("panelParent", &Self::panelParent)
        .Required("ribbon", &Self::ribbon)
        .Required("ribbonImage", &Self::ribbonImage)
        .Field("ribbonColor", &Self::ribbonColor)
        .Field("ribbonSummerColor", &Self::ribbonSummerColor)
        .Field("frameTopFill", &Self::frameTopFill)
        .Required("lightAnimator", &Self::lightAnimator)
        .Required("lightestAnimator", &Self::lightestAnimator)
        .Required("starEmpty1", &Self::starEmpty1)
        .Required("starEmpty2", &Self::starEmpty2)
        .Required("starEmpty3", &Self::starEmpty3)
        .Required("star1", &Self::star1)
        .Required("star2", &Self::star2)
        .Required("star3", &Self::star3)
        .Field("background", &Self::background)
        .Field("backgroundEffect", &Self::backgroundEffect)
        .Field("backgroundTopLeft", &Self::backgroundTopLeft)
        .Field("backgroundTopRight", &Self::backgroundTopRight)
        .Field("snowHeap", &Self::snowHeap)
        .Field("backgroundTopNormal", &Self::backgroundTopNormal)
        .Field("backgroundNormal", &Self::backgroundNormal)
        .Field("snowHeapNormal", &Self::snowHeapNormal)
        .Field("starEmptyNormal", &Self::starEmptyNormal)
        .Field("backgroundSummer", &Self::backgroundSummer)
        .Field("snowHeapSummer", &Self::snowHeapSummer)
        .Field("starEmptySummer", &Self::starEmptySummer)
        .Field("backgroundTopSummerSprite", &Self::backgroundTopSummerSprite)
        .Field("snowHeapLowestAnchoredPosition", &Self::snowHeapLowestAnchoredPosition)
        .Field("snowHeapLowAnchoredPosition", &Self::snowHeapLowAnchoredPosition)
        .Field("snowHeapHighAnchoredPosition", &Self::snowHeapHighAnchoredPosition)
        .Field("leaderboard", &Self::leaderboard)
        .Field("leaderboardGO", &Self::leaderboardGO)
        .Field("closeButton", &Self::closeButton)
        .Required("closeNoHighscoresButton", &Self::closeNoHighscoresButton)
        .Field("inviteButton", &Self::inviteButton)
        .Required("playButtonParticles", &Self::playButtonParticles)
        .Required("playButtonAnimator", &Self::playButtonAnimator)
        .Field("showPlayAnimator", &Self::showPlayAnimator)
        .Method("ShowPlayButtonParticles", &Self::ShowPlayButtonParticles)
        .Method("RibbonAppears", &Self::RibbonAppears)
        .Method("SidePanelSlides", &Self::SidePanelSlides)
        .Method("HaloAppear", &Self::HaloAppear)
        .Method("Twinkle", &Self::Twinkle)
        .Method("ButtonAppears", &Self::ButtonAppears)
        .Method("SetScrollPosition", &Self::SetScrollPosition)
        .Method("StarsAppear", &Self::StarsAppear)
        .Method("FixInviteButtonScale", &Self::FixInviteButtonScale);
}

bool& LevelPopover::popUpOverlayed() { return World::Service<Covered>().value; }

bool LevelPopover::IsAnimated() { return AppConfig::Instance()->Quality > QualityLevel::LOWEST; }

void LevelPopover::Init() {
    if (initialized) return;
    Popover::Init();
    // Flat until the entrance animation unfolds it. The fade never touches this scale, so at the
    // lowest quality the panel must keep its full height.
    if (IsAnimated()) panelParent->SetLocalScale({1, 0, 1});
    // At `HIGH` and above the animator keeps the controller it came with.
    if (AppConfig::Instance()->Quality < QualityLevel::HIGH) {
        _animator->SetController(IsAnimated() ? lightAnimator : lightestAnimator);
    }
    Object()->SetActive(false);
    Messenger::AddListener(events::AnimationEnded, this, &LevelPopover::OnAnimationEnded);
}

void LevelPopover::SetTargetFrameRate() { Time::SetTargetFrameRate(LEVEL_DIALOG_FRAME_RATE); }

void LevelPopover::Hide() {
    // The animator may be off, since both `OnHidden` and `FadeIn` disable it, and a trigger needs
    // it running.
    _animator->SetEnabled(true);
    _animator->SetTrigger("Hide");
}

// The message is broadcast for other animators as well, so those are filtered out.
void LevelPopover::OnAnimationEnded(Ref<Animator> animator, const StateInfo&) {
    if (animator == _animator) OnHidden();
}

void LevelPopover::OnHidden() {
    _animator->SetEnabled(false);
    // The offer of more balls hides the ribbon; it is put back for whichever use comes next.
    ribbon->SetActive(true);
    Deactivate();
}

// One that is shown again before it has quite gone must not be switched off by the end of its old exit.
void LevelPopover::Open() {
    if (_animator->CurrentState().IsName("Hide") || _fade.IsRunning()) Deactivate();
    Object()->SetActive(true);
    ApplySkin();
    if (inviteButton) inviteButton->SetActive(false);
}

// The order of the test matters: the flag is cleared only by a real press. With another dialog on
// top, the first press clears the flag and returns false, and the second returns true.
bool LevelPopover::TakeBackKey() { return BackPressed() && !std::exchange(popUpOverlayed(), false); }

// Runs on each opening and sets both skins in full where sprites are given, so nothing depends on
// the skin worn before. Sprites or images that are absent leave that part as it is.
void LevelPopover::ApplySkin() {
    const bool summer = selected_level::IsOnSideBranch();
    // Winter backgrounds are tiled, while summer ones are single pictures.
    const ImageMode mode = summer ? ImageMode::Simple : ImageMode::Tiled;
    if (!summer) {
        Dress(backgroundTopLeft, backgroundTopNormal, mode);
        Dress(backgroundTopRight, backgroundTopNormal, mode);
    } else if (!backgroundTopSummerSprite.empty()) {
        // A name of "top" would load "top_left" and "top_right" from the summer folder.
        const std::string pair = OndemandConstants::SUMMER_SPRITES_PATH + backgroundTopSummerSprite;
        Dress(backgroundTopLeft, Sprite::Load(pair + "_left"), mode);
        Dress(backgroundTopRight, Sprite::Load(pair + "_right"), mode);
    }
    Dress(background, summer ? backgroundSummer : backgroundNormal, mode);
    if (backgroundEffect) backgroundEffect->Object()->SetActive(!summer);
    Dress(snowHeap, summer ? snowHeapSummer : snowHeapNormal);
    for (const Ref<Image>& slot : {starEmpty1, starEmpty2, starEmpty3}) {
        Dress(slot, summer ? starEmptySummer : starEmptyNormal);
    }
    ribbonImage->color = summer ? ribbonSummerColor : ribbonColor;
}

void LevelPopover::CheckShowHighscores() {
    _animator->SetBool("ShowHighscores", false);
    closeNoHighscoresButton->SetActive(true);
}

// The layout flag is set before the trigger, so that the transition already finds it.
void LevelPopover::TriggerShow() {
    CheckShowHighscores();
    _animator->SetEnabled(true);
    _animator->SetTrigger("Show");
}

// With the animator off, nothing moves the parts into place, so their final positions and scale
// are set by hand before the alpha rises.
void LevelPopover::FadeIn() {
    SetScrollPosition();
    _animator->SetEnabled(false);
    CheckShowHighscores();
    for (const Ref<SceneObject>& part : {panelParent->Child(1), ribbon}) {
        // Clears only x, the axis on which the parts wait off to the side: (-300, 40, 0) becomes
        // (0, 40, 0).
        part->SetLocalPosition(part->LocalPosition() * Vec3(0, 1, 1));
    }
    if (leaderboardGO) leaderboardGO->SetActive(false);
    ribbonImage->Object()->SetLocalScale(1);
    // Two fades at once would both write the alpha, so the earlier one is stopped.
    _fade.Stop();
    _fade = StartRoutine(Fade(0, 1));
}

void LevelPopover::Dismiss() {
    if (IsAnimated()) return Hide();
    _fade.Stop();
    _fade = StartRoutine(Fade(1, 0));
}

Routine LevelPopover::Fade(float from, float to) {
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    // Set before the fade, so a dialog on its way out takes no more presses, while one coming in
    // takes them from the start.
    group->interactable = to > 0;
    co_await Tween(FADE_SECONDS, [&](float t) { group->alpha = Lerp(from, to, t); });
    // Does for the fade what `OnAnimationEnded` does for the animator.
    if (to == 0) OnHidden();
}

void LevelPopover::AnimatePlayButton(bool animated) {
    playButtonAnimator->SetEnabled(animated);
    playButtonParticles->SetActive(animated);
}

void LevelPopover::Invite() {
    // The invitation opens over this dialog, so the next back key belongs to it.
    popUpOverlayed() = true;
    UIController::Instance->InviteFriendsButtonClicked();
}

void LevelPopover::SetScrollPosition() {
    if (leaderboard) leaderboard->SetScroll();
}

void LevelPopover::RibbonAppears() { PlayUISound(&SoundManager::ribbonAppears); }

void LevelPopover::SidePanelSlides() {
    PlayUISound(&SoundManager::sidePanelSlides);
    // The list's own animation starts along with the panel that carries it. Dialogs without a
    // leaderboard only play the sound.
    if (leaderboard) leaderboard->StartLeaderboardAnimation();
}

void LevelPopover::HaloAppear() { PlayUISound(&SoundManager::haloAppear); }

void LevelPopover::Twinkle() { PlayUISound(&SoundManager::twinkle); }

void LevelPopover::ButtonAppears() {
    // Picks one of several clips, so it needs the sound manager itself and stays silent when there
    // is none.
    if (const Ref<SoundManager> hub = SoundManager::Instance()) hub->PlayOneShot(RandomClip(hub->buttonAppears));
}

}  // namespace glint
