/// Directs the short scene with which the characters open some levels, holding the board back until it ends.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/kinds.h"
#include "engine/scene/component.h"

namespace glint {

class Animator;
class Bands;
class Camera;
class CinematicUtil;
class PresentationCameraUtil;
class SpriteRenderer;
class TrajectoryDrawer;

/// While `IsCharacterIntro` holds, each part of the level hands itself over through its `...Loaded` call in place of
/// showing itself. The first intro is then driven by Vessa's animation events, that of the first creature level by her
/// sneeze, and the others by their delays.
class IntroTutorial final : public Component {
public:
    Ref<SceneObject> scoreContainer, powerups, settings, ballsLeft, goalContainer, cannon;
    /// For when there are no bands, which bring their own.
    Ref<SceneObject> skipIntroButton;
    Ref<TrajectoryDrawer> trajectoryDrawer;
    /// The length of the cannon's appearance, which times the fades of the reveal.
    float cannonShow = 0.55f;
    Ref<SpriteRenderer> boardBackground, boardBackgroundIntro;
    std::string boardBackgroundIntroPath;
    float harrowinIntroDelay = 11.5f, pumboSummerIntroDelay = 6, pumboIntroDelay = 10, muskelIntroDelay = 12.5f;
    Ref<Bands> bands;
    Ref<PresentationCameraUtil> presentationCameraUtil;
    /// Bands, camera moves and the darkening mask.
    bool enableCinemaMode = true;
    bool skipButtonClicked = false;

    static void Describe(TypeBuilder<IntroTutorial>& type);
    /// Whether the selected level opens with one. Never at the lowest quality.
    static bool IsCharacterIntro();
    /// The creatures are in play on the level that teaches them, and the player has not been taught yet.
    static bool IsFirstCreatureLevel();

    /// These two keep what they are given for the end of the intro.
    void InitializeCannon(int numBalls, const std::vector<Booster>& startingPowerUps);
    void EnterAnimation(Ref<SceneObject> levelRoot);

    void CharacterLoaded(Ref<Animator> animator, Character character);
    void CannonLoaded(Ref<Animator> animator);
    void BackgroundsLoaded(Ref<Animator> board);
    void TrajectoryDrawerLoaded();
    void ScoreContainerLoaded() { Switch(scoreContainer, false); }
    void PowerupsLoaded() { Switch(powerups, false); }
    void SettingsLoaded() { Switch(settings, false); }
    void GoalContainerLoaded() { Switch(goalContainer, false); }

    void VessaShowBoard();
    /// Conjures the cannon and sweeps the level in. Only the first call counts.
    void VessaShowCannon();
    void VessaHideBands() { HideBandsAndRestoreCamera(); }
    void HideBandsAndRestoreCamera();
    void HideMask();
    void Skip();

private:
    static void Switch(Ref<SceneObject> object, bool on);

    void OnStart() override;
    void OnLevelLoaded(Ref<Camera> camera);

    void OpenCurtain();
    void StageFirstLevel();
    void StagePaintLevel();
    void MoveGroundReflection();
    Routine RestoreGroundReflection();
    void Cue(std::initializer_list<Character> characters, std::string_view trigger);
    void PlayTimed(std::initializer_list<Character> characters, const std::string& name, float length);
    void ShowBoard();
    void EndCharacterIntro();
    Routine Reveal();
    Routine FadeInCounters();
    void DelayedActivation();

    std::map<Character, Ref<Animator>> _cast;
    Ref<Animator> boardAnimator, cannonAnimator;
    /// The intro's own props, which leave on the trigger "Hide".
    Ref<SceneObject> _scenery;
    Ref<SceneObject> level, groundReflection;
    Ref<CinematicUtil> cinematicUtil;
    int cannonNumBalls = 0;
    std::vector<Booster> cannonStartingPowerUps;
    bool _boardShown = false, _revealed = false;
};

}  // namespace glint
