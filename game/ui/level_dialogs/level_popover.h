/// What the dialogs before and after a level share: title, stars, the winter and summer skins, and their animation.
#pragma once

#include <array>
#include <string>

#include "engine/animation/state_behaviour.h"
#include "engine/render/assets.h"
#include "engine/scene/resources.h"
#include "play/dialogs/popover.h"

namespace glint {

class AnimatorController;
class Image;
class Label;
class LeaderboardUI;

/// Lives as long as its scene. Its animator is driven by triggers, and reports the end of hiding on the bus.
class LevelPopover : public Popover {
public:
    Ref<Label> levelName;
    /// Its second child is the side panel.
    Ref<SceneObject> panelParent;
    Ref<SceneObject> ribbon;
    Ref<Image> ribbonImage;
    Color ribbonColor, ribbonSummerColor;
    Ref<SceneObject> frameTopFill;
    /// For `LOW` and `MEDIUM`, and for `LOWEST`.
    Asset<AnimatorController> lightAnimator, lightestAnimator;

    Ref<Image> starEmpty1, starEmpty2, starEmpty3;
    /// Each has its image as its first child and its particles as its second.
    Ref<SceneObject> star1, star2, star3;

    Ref<Image> background, backgroundEffect, backgroundTopLeft, backgroundTopRight, snowHeap;
    SpritePtr backgroundTopNormal, backgroundNormal, snowHeapNormal, starEmptyNormal;
    SpritePtr backgroundSummer, snowHeapSummer, starEmptySummer;
    /// Names a pair of summer pictures, less their "_left" and "_right".
    std::string backgroundTopSummerSprite;
    float snowHeapLowestAnchoredPosition = 0.78f, snowHeapLowAnchoredPosition = 0.926f,
          snowHeapHighAnchoredPosition = 1;

    Ref<LeaderboardUI> leaderboard;
    Ref<SceneObject> leaderboardGO;
    Ref<SceneObject> closeButton, closeNoHighscoresButton, inviteButton;
    Ref<SceneObject> playButtonParticles;
    Ref<Animator> playButtonAnimator;
    bool showPlayAnimator = false;

    static void Describe(TypeBuilder<LevelPopover>& type);

    /// Another dialog lies over the level dialog, so the next back key is not for this one.
    static bool& popUpOverlayed();

    void Init() override;
    void Hide() override;
    void SetTargetFrameRate() override;

    // Animation events.
    void ShowPlayButtonParticles() { AnimatePlayButton(showPlayAnimator); }
    void RibbonAppears();
    void SidePanelSlides();
    void HaloAppear();
    void Twinkle();
    void ButtonAppears();
    void StarsAppear() {}
    void SetScrollPosition();
    void FixInviteButtonScale() {}

protected:
    /// The dialog has finished hiding.
    virtual void OnHidden();
    bool ShowsItself() const override { return true; }

    /// At `LOWEST` the dialog does without its animator, and only fades.
    static bool IsAnimated();
    /// True for a press that should close the dialog.
    bool TakeBackKey();
    std::array<Ref<SceneObject>, 3> Stars() const { return {star1, star2, star3}; }
    /// Activates the dialog, in the selected level's skin.
    void Open();
    /// There are never any high scores to show, so this always chooses the plain layout.
    void CheckShowHighscores();
    void TriggerShow();
    /// The entrance at `LOWEST`.
    void FadeIn();
    /// Leaves in whichever way the quality allows, ending in `OnHidden`.
    void Dismiss();
    void AnimatePlayButton(bool animated);
    void Invite();

private:
    void OnAnimationEnded(Ref<Animator> animator, const StateInfo& state);
    void ApplySkin();
    Routine Fade(float from, float to);

    RoutineHandle _fade;
};

}  // namespace glint
