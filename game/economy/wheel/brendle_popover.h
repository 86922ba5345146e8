/// The shop keeper's dialog: a prize wheel that gives keys, and three chests that they open.
#pragma once

#include <array>
#include <map>

#include "core/config/config_records.h"
#include "engine/animation/curve.h"
#include "engine/render/assets.h"
#include "engine/scene/template.h"
#include "play/dialogs/popover.h"

namespace glint {

class BrendleTutoAutoPos;
class Image;
class Label;
class ParticleSystem;

/// `WheelManager` has granted and saved a prize before its animation starts, so quitting midway loses nothing.
class BrendlePopover final : public Popover {
public:
    struct WheelSection {
        /// The angle a is under the pointer when the wheel's rotation is -a.
        float minAngle = 0, maxAngle = 0;
        int numKeys = 0;
        /// All three have the same parent.
        Ref<SceneObject> keyImage, sectionImage;
        Ref<Label> sectionText;
    };

    Ref<SceneObject> Panel;
    Ref<Animator> brendleAnimator;
    MaterialPtr WheelBorderMaterial;

    Ref<SceneObject> wheel;
    Curve spinCompletedCurve{Ease::OutCubic};
    /// Must be whole.
    float revolutions = 3;
    /// One entry for each section. The first two are the small ones, and show the largest counts.
    std::vector<Ref<SceneObject>> wheelSectionImages, wheelKeysImages;
    std::vector<Ref<Label>> wheelKeyNumbers;
    std::vector<float> wheelSectionAngles;
    float smallInterval = 0, bigInterval = 0;
    Ref<SceneObject> SpinButton, blurObject;
    Ref<ParticleSystem> spinAvailableParticles, SpinClickedParticles;
    /// Each child's first child holds a light.
    Ref<SceneObject> GemsBorder;
    Curve GemsBorderAnimationCurve;
    /// What darkens while there is no spin to make.
    std::vector<Ref<SceneObject>> ObjectsToTint;

    /// The key balance.
    Ref<SceneObject> BalanceGO, keyImageBalance, ParticlesBalance;
    Ref<Label> keyNumberBalance;
    /// The arc of a flying key, in world units.
    Curve KeyAnimOffsetCurve;
    Template KeyParticles, ParticlesSectionBig, ParticlesSectionSmall, ExplosionParticles;
    /// The coin balance, shown while a spin can be bought.
    Ref<SceneObject> balance;

    Ref<SceneObject> WaitElems, VideoButton, BuySpinButton;
    Ref<Label> TimerText, BuySpinText;

    /// Each fills its parent, and has a canvas and an animator of its own.
    Ref<SceneObject> WoodChest, SilverChest, GoldChest;
    Ref<SceneObject> WoodLockedSign, WoodUnlockedSign, SilverLockedSign, SilverUnlockedSign, GoldLockedSign,
        GoldUnlockedSign;
    Ref<ParticleSystem> WoodReadyParticles, SilverReadyParticles, GoldReadyParticles;
    /// Where a chest flies to be opened.
    Ref<SceneObject> ChestPivot;
    Curve OpeningChestCurve;

    /// The prize panel.
    Ref<SceneObject> Elements, CollectButton, OpenChestParticles, ElementParticles;
    Ref<Label> WinText, ElementQuantityText;
    Ref<Image> ElementImage;
    Ref<SceneObject> CoinsImage, LivesImage, InfiniteLivesImage, FlurriksImage, SuperAimImage, SunBlastImage,
        BoostersPackImage, FireballImage, GrowingBallImage, DoubleBallImage;

    Ref<SceneObject> brendleTutorial, handPushParticles;
    Ref<Label> textTutorial;
    Ref<Animator> handAnimator;
    Ref<BrendleTutoAutoPos> brendleTutoAutoPos;

    static void Describe(TypeBuilder<BrendlePopover>& type);

    void Show() override;
    void SetTargetFrameRate() override;

    void Spin();
    void BuySpin();
    void WatchVideo();
    void OpenChest(const std::string& chestKey);
    void Collect();
    /// Refused during a spin, a chest's opening and the tutorial.
    void HidePopover();

    static void TintText(Ref<Label> label, Color color);

private:
    struct ChestSlot {
        const char* key;
        Ref<SceneObject> chest, lockedSign, unlockedSign;
        Ref<ParticleSystem> readyParticles;
    };
    struct TintedImage {
        Ref<Image> image;
        Color ownColor;
    };

    void OnFrame() override;
    void FitToScreen();
    void ShowKeyBalance();
    void UpdateWheel(bool firstUpdate, bool forceBuySpin);
    Routine UpdateWaitElems(float animTime, bool forceBuySpin);
    void ShowWaitElems(float animTime, bool offerSpin);
    void ShowCountdown();
    Routine CheckSpin();
    Routine UpdateTimer();
    Routine ActivateSpin();
    void PlaySpinAvailableParticles();
    static Routine ShowCanvasGroup(Ref<SceneObject> object, bool show, float animTime);

    void BuildWheel();
    /// Null for a count that the wheel does not show.
    const WheelSection* GetSectionFromKeyNum(int numKeys) const;
    Routine SpinAnimation(int numKeys);
    Routine TurnTo(WheelSection section);
    Ref<SceneObject> Explode(const WheelSection& section);
    Ref<SceneObject> LightUp(const WheelSection& section);
    Ref<SceneObject> SendKeys(const WheelSection& section);
    Routine AnimateKey(Ref<SceneObject> keyImage, float delaySeconds, int keysToSum);
    Routine AnimateBalance();
    void EndSpin();

    void CollectTintSet();
    void TintImages(bool tint, float animTime, Ref<SceneObject> excludeSection = nullptr);
    void TintImage(Ref<Image> image, Color tintColor, float animTime);
    void DimSection(const WheelSection& section);
    Routine AnimateGemsBorder();
    Routine AnimateGemBorder(Ref<Image> image);

    std::array<ChestSlot, 3> Chests() const;
    void CentreChests();
    void UpdateChests();
    Routine OpenChestAnimation(std::string chestKey, WheelChestElem element);
    Routine CloseChestAnimation();
    Routine FlyChest(Ref<SceneObject> parent, bool opening);
    void ShowPrize(const WheelChestElem& element);

    void BeginTutorial();
    void WheelSpinTutorial();
    void WheelChestTutorial();
    void TeachChestAfterSpin();
    void DelayedLastStepTutorial();
    void Say(const std::string& textKey);
    void PassTutorialStep(std::string_view hideState, const std::string& funnelStep);
    Routine HideBubbleOnTouch();

    static bool IsWideScreen();

    /// What the dialog shows, which follows the clock once a second.
    bool spinAvailable = true;
    bool animatingSpin = false, openingChest = false, inTutorial = false;
    bool animatingGemsBorder = false, tinted = false;
    /// Frames since creation, counted only while the layout may still settle.
    int fixedPos = 0;
    Vec2 TimerTextPosition{0};
    std::map<int, std::vector<WheelSection>> wheelSections;
    std::vector<int> smallSectionsKeyNum;
    std::vector<TintedImage> ImagesToTint;
    std::vector<Ref<Label>> TextsToTint;
    Ref<SceneObject> selectedChest, chestParent;
    Ref<Animator> brendleTutoAnimator;
};

}  // namespace glint
