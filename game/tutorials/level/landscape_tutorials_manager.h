/// Walks the player through a level's lesson. Each step shows something, narrows the input and waits for one event.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/kinds.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "tutorials/level/foreground.h"

namespace glint {

class AnimatorController;
class Ball;
class BoostersPackPowerUpButton;
class Button;
class Camera;
class CanvasGroup;
class CollisionableObject;
class Drawable;
class Hole;
class Image;
class Label;
class PowerUpButton;
class PowerUpsButtonsManager;
class Renderer;
class SpriteRenderer;
class SuperAimTutorial;
struct LevelData;

/// The booster lessons and that of pressure touch do not name their steps.
enum class TutorialsSteps {
    None = -1,
    Introduction_step_1,
    Introduction_step_2,
    Introduction_step_3,
    SuperAim_step_1,
    SuperAim_step_2,
    SuperAim_step_3,
    Flurriks,
    Torch,
    Heart,
    Holes,
    Blizzard_step_1,
    Blizzard_step_2,
    Sun_Blast_step1,
    Sun_Blast_step2,
    Sun_Blast_step3,
    Sun_Blast_step4,
    Boosters_Pack,
    Fireball_PowerUp,
    Spiral,
    Paint_step_1,
    Colored_step_1,
    Colored_step_2,
    Colored_step_3,
    Pull_Flurriks_1,
};

/// landscape_tutorials_manager.cpp has the machinery; the `..._lessons.cpp` files beside it have the steps.
class LandscapeTutorialsManager final : public Component {
public:
    /// The barrel angles that two lessons teach. Their levels are built round these shots.
    static constexpr float SUPERAIM_ANGLE = 41.61302f, SPIRAL_ANGLE = 143.7317f;

    /// Templates under "OnDemand/Game/Tutorial/".
    std::string introTutorial, coloredTutorial, superAimTutorial, scoreMultiplierTutorial, spiralTutorial,
        flurriksTutorial, torchTutorial, doubleBallTutorial, growingBallTutorial, heartTutorial, fireBallTutorial,
        shockwaveTutorial, holesTutorial, fightBlizzardTutorial, sunBlastTutorial, boostersPackTutorial,
        fireballPowerupTutorial, paintTutorial, pullFlurriksTutorial, touch3DTutorial;
    /// Bright copies laid over the darkened buttons; touches pass through to the real ones.
    Ref<SceneObject> fakeSuperAimButton, fakeBoostersPackButton, fakeFireballButton, fakeSunBlastButton;
    /// Draws the eye to a button once it has been taught.
    Asset<AnimatorController> buttonsTutorialAnimator;
    Ref<SceneObject> tutorialUi, continueButton;
    Ref<Image> tutorialInfoBg;
    Ref<Label> tutorialInfoText;
    Ref<CanvasGroup> uiButtonsCanvasGroup;
    Ref<PowerUpsButtonsManager> powerUpsButtonsManager;
    Ref<Button> settingsButton;
    Ref<SceneObject> vessaObject;
    /// All her pieces share its sorting order, and follow when that changes.
    Ref<Renderer> vessaDress;
    Ref<Renderer> cannonRenderer;
    Ref<SpriteRenderer> ballSprite;
    Ref<SceneObject> scoreContainer;
    /// The card that opens a level. It gives way to a lesson's text, whose place it shares, and does not show at all
    /// where the lesson speaks while the board comes in: after an intro, and on level zero.
    Ref<SceneObject> goalReminder;
    /// A watched shot has been seen enough after this many hits, or seconds.
    int introRebounds = 5;
    float introTime = 4;

    Tutorials levelTutorial = Tutorials::NONE;
    TutorialsSteps activeTutorial = TutorialsSteps::None;
    Ref<SceneObject> instantiatedTutorial;

    static void Describe(TypeBuilder<LandscapeTutorialsManager>& type);

    void NextButtonClicked();
    void HighlightGoalsIntroTutorial();

private:
    using Self = LandscapeTutorialsManager;
    using Gestures = std::vector<std::string>;

    /// Whether the text stands on its plaque or straight on the template's darkening.
    enum class Backing { Bare, Plaque };

    /// Lets only these gestures through; `AlsoAllow` adds to them, or starts such a list.
    static void AllowOnly(const Gestures& gestures);
    static void AlsoAllow(const Gestures& gestures);
    static void AllowAll() { AlsoAllow({}); }

    void OnCreate() override;
    void OnFrame() override;
    /// Out of sight beneath a dialog, the template's card, hands and arrows as well as the caption.
    void Cover(bool covered);
    void OnLevelToLoad(const LevelData* level, const std::string& sceneName);
    void OnLevelLoaded(Ref<Camera> camera);
    /// On level zero and after an intro, the lesson begins before the goal card would have gone.
    bool SpeaksAsTheBoardComesIn() const;
    void OnSkipIntro();
    void LaunchTutorial();
    void PlayNextTutorialStep();
    void FinalTutorialsStep();
    void UnlockControl();
    void Clean();

    std::string TemplatePath() const;
    void ShowTemplate();
    void PlayState(std::string_view state);
    void SetText(const std::string& key);
    void ShowText(const std::string& key, Backing backing = Backing::Bare);
    void ClearText();
    void MoveInYInfoText(float amount);
    void EnableButtons(bool enabled);
    /// A step of the funnel for this level; an empty action is none.
    void Report(const std::string& action) const;

    void RegisterTapListener();
    void OnTap(const Vec3& point);
    void WatchShotEnd();
    void OnObjectHit(Ref<CollisionableObject> element, Ref<Ball> ball);
    void OnBallInTheHole(Ref<Hole>, Ref<Ball>) { NextStepRemovingListeners(); }
    void OnBallDied(Ref<Ball>, bool) { NextStepRemovingListeners(); }
    void NextStepByTime();
    void NextStepRemovingListeners();

    void HighlightCannon();
    void RestoreHighlightedCannon() { _cannon.Restore(); }
    void RestoreHighlightedGoals() { _goals.Restore(); }
    void HighlightBlocksIntroTutorial();
    void RestoreHighlightBlocksIntroTutorial();
    void HighlightVessa();
    void RestoreHighlightedVessa();
    void SetVessaOrder(int order);

    // first_lessons.cpp
    void IntroStep(int step);
    void NewIntroTutorial();
    void OnStartAnimationEnded();
    void OnFingerMoved(const Vec3& delta);
    void TeachShooting();
    void OnShoot();
    void TeachGoals();
    void ColoredStep(int step);
    void OnShootColoredTutorial();
    void ShowHud(bool shown);

    // board_lessons.cpp
    void GoalStep(int step);
    void BoosterStep(int step);
    void FirstBoostersTutorialsStep();
    void FlurriksStep(int step);
    void ShowFlurriksTutorial();
    void Touch3DStep(int step);

    // power_up_lessons.cpp
    void PointAt(Ref<PowerUpButton> button, Ref<SceneObject> fake, const std::string& text);
    void LeaveToPlayer(Ref<PowerUpButton> button);
    void OnPowerUpSelected(PowerUpType powerUp);
    void SuperAimStep(int step);
    void OnSuperAimSelected();
    void HandOverSuperAim();
    void PackStep(int step);
    void OnPackSelected(bool fireball);
    void SunBlastStep(int step);
    void OnSunBlastSelected();
    void StageSunBlast(bool staged);
    void OnBombAdded(Ref<SceneObject> bomb);
    void OnBombTap(const Vec3& point);
    void OnBombDragFinished();
    void OnBombExploded() { PlayNextTutorialStep(); }
    void ConcludeSunBlast();

    // aim_lessons.cpp
    void SpiralStep(int step);
    void BeginAimSnapStep(float angle, std::function<void()> onFix, std::function<void()> onUnfix, bool skipFirst);
    Routine CheckForAimSnap(std::function<void()> onFix, bool skipFirst);
    void SnapAim();
    bool ListenForSnapShot();
    void OnAimFingerMoved(const Vec3& delta);
    void RestoreSnapControl();
    void OnBallShotSnap(Ref<SceneObject> ball);
    Routine SuperAimCannonAnimation(float cannonPosition);
    Routine FlyDemonstrationBall();
    Routine CannonShotDummyBalls();

    const LevelData* levelData = nullptr;
    /// The next one to perform.
    int tutorialStep = 0;
    float tapListenerRegisterTime = 0, lastTapNextBtnInput = -1;
    bool resetInfoTextPosition = false;
    float lastQuantity = 0;
    int fingerMovedCounter = 0, hitsCounter = 0;
    int vessaDressSortingOrder = 0;
    Foreground _cannon, _goals;
    /// What of the template a dialog hides, to be shown again when it goes.
    std::vector<Ref<Drawable>> _covered;

    Ref<SuperAimTutorial> superAimTutorialUtil;
    Ref<Ball> superAimDummyBall;
    bool CannonAnimationEnded = false;

    float aimFixedAngle = 0;
    std::function<void()> onAimFingerMovedCallback;
    bool aimFixed = false, aimShooted = false;
    /// The barrel may leave the angle.
    bool aimMovedAfterFixed = true;
    /// The next shot ends the step.
    bool onceFingerMoveAim = false;
    int snapFingerMovedCounter = 0;
};

}  // namespace glint
