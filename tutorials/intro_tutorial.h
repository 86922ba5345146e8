/// Directs the short scene with which the characters open some levels, holding the board back until it ends.
#pragma once

#include <map>
#include <vector>

#include "core/kinds.h"
#include "engine/scene/component.h"

namespace glint {

class Animator;
class Camera;
class PresentationCameraUtil;

class IntroTutorial final : public Component {
public:
    float harrowinIntroDelay = 11.5f, pumboSummerIntroDelay = 6, pumboIntroDelay = 10, muskelIntroDelay = 12.5f;
    Ref<PresentationCameraUtil> presentationCameraUtil;
    Ref<SceneObject> fullScreenMask;
    Ref<SceneObject> scoreContainer, goalContainer, settings;
    bool skipButtonClicked = false;

    static void Describe(TypeBuilder<IntroTutorial>& type);
    /// Whether the selected level opens with one. Never at the lowest quality.
    static bool IsCharacterIntro();

    /// These two keep what they are given for the end of the intro.
    void InitializeCannon(int numBalls, const std::vector<Booster>& startingPowerUps);
    void EnterAnimation(Ref<SceneObject> levelRoot) { level = levelRoot; }
    void CharacterLoaded(Ref<Animator> animator, Character character) { _cast[character] = animator; }

    /// These two keep the cannon and its aim line hidden until the heroine conjures them.
    void CannonLoaded(Ref<Animator> animator);
    void TrajectoryDrawerLoaded();
    /// Each hides its part of the screen for the length of the intro.
    void ScoreContainerLoaded() {
        if (scoreContainer) scoreContainer->SetActive(false);
    }
    void GoalContainerLoaded() {
        if (goalContainer) goalContainer->SetActive(false);
    }
    void SettingsLoaded() {
        if (settings) settings->SetActive(false);
    }
    void VessaShowBoard() { HideMask(); }
    void VessaShowCannon();
    void VessaHideBands() { HideBandsAndRestoreCamera(); }
    void HideBandsAndRestoreCamera();
    void HideMask();

private:
    void OnStart() override;
    void OnLevelLoaded(Ref<Camera> camera);

    std::map<Character, Ref<Animator>> _cast;
    Ref<Animator> cannonAnimator;
    Ref<SceneObject> level;
    int cannonNumBalls = 0;
    std::vector<Booster> cannonStartingPowerUps;
};

}  // namespace glint
