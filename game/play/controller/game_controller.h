/// Runs one level in the level shell: loads and reveals it, referees each turn, and ends it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/kinds.h"
#include "elements/undo/originator.h"
#include "engine/scene/layers.h"
#include "engine/scene/signal.h"
#include "play/controller/game_object_pool.h"
#include "play/controller/play_session.h"

namespace glint {

class Ball;
class Camera;
class Cannon;
class CollisionableObject;
class CompanionAnimationController;
class CompanionDummy;
class FinalBounceEffect;
class GameMode;
class GameUIController;
class GameWinSequence;
class GoalContainer;
class GoalGlow;
class Hole;
class IntroTutorial;
class PinPivot;
class ReplayKitController;
class ScoreManager;
class SpecialShots;
class UndoEffects;
class VessaAnimationController;
struct LevelData;

/// The code is split by concern: game_controller.cpp has the start and the services, and the files beside it the
/// loading, the shots, the ending and undo.
class GameController final : public Originator {
public:
    static constexpr int MAX_BALLS_IN_SCENE = 3;

    /// The controller of the level being played; none on the map.
    static inline Ref<GameController> instance;

    Ref<Camera> mainCamera;
    Ref<GameUIController> uIController;
    Ref<Cannon> cannon;
    Ref<ScoreManager> scoreManager;
    Ref<GoalContainer> goalContainer;
    Ref<GameWinSequence> gameWinSequence;
    Ref<UndoEffects> undoEffects;
    Ref<FinalBounceEffect> finalBounceEffect;
    Ref<IntroTutorial> introTutorial;
    LayerMask ballsLayerMask;
    LayerMask ballsNoPhysicsObjectsLayerMask;
    LayerMask predictionLayerMask;
    Ref<SceneObject> charactersParent;
    Ref<SceneObject> sculptureFloor;
    /// The curtain of sparks that reveals the board.
    Ref<SceneObject> ParticlesReady;
    std::vector<Ref<CompanionDummy>> companions;
    Ref<VessaAnimationController> vessaController;
    Template respawnPrefab;
    Template meltingPrefab;
    Template goalGlowPrefab;
    Template gemGlowPrefab;
    std::vector<GameObjectPool> gameObjectPools;

    // Found or made when the controller starts.
    Ref<ReplayKitController> replayKitController;
    Ref<SpecialShots> specialShotsManager;
    Ref<GameMode> gameMode;
    Character companion = Character::LIRRA;
    Ref<CompanionAnimationController> companionController;

    bool GameWon = false;
    bool GameLost = false;
    /// No shot has been fired yet.
    bool firstBall = true;
    bool physicsPaused = false;
    bool undoInProgress = false;
    /// The offer of more balls has been made in this level.
    bool extraBallsShown = false;
    bool recording = false;
    bool readyForRecording = true;
    bool IsWaitingForAssetBundle = false;
    bool glowForced = false;
    /// Every ball in play, the copies of a double ball included: from the moment the cannon takes it from the queue
    /// until it ends.
    int numBallsAlive = 0;
    /// Those of them that came from the cannon's queue.
    std::vector<Ref<Ball>> ballsAlive;
    /// Where this turn's balls ended: an undo flies them back from there.
    std::vector<Vec3> ballsToUndo;
    /// Filled by the game mode.
    std::vector<Ref<SceneObject>> goals;
    int scoreMultiplier = 1;
    /// The physics step at time scale 1.
    float originalFixedDeltaTime = 0.02f;
    /// Moves the board's moving elements, once a frame while physics is not paused.
    Signal<> movementCallback;

    // Counted for the analytics.
    int rebounds = 0;
    int usedBoosters = 0;
    int earnedBoosters = 0;
    int slides = 0;
    int powerupsUsed = 0;
    std::map<std::string, int> ProgressPrefsToSave;

    static void Describe(TypeBuilder<GameController>& type);
    static PlaySession& Session();

    /// An active copy of the template from its pool; none when it has no pool.
    Ref<SceneObject> GetPooledObject(const Template& prefab);
    /// The area between the walls, the ceiling and the holes.
    const Bounds& GameBounds() const { return _gameBounds; }
    /// Attempts at this level since it was last won.
    int Tries() const;

    /// Sweeps the hidden board into view and hands the player the controls.
    void EnterAnimation(Ref<SceneObject> level);
    /// The board has been revealed.
    bool HasEntered() const { return _entered; }
    void WaitingForAssetBundle(const std::string& name, float progress);

    /// The first outcome is final: after either of these, both do nothing. The arguments of `Win` may be none.
    void Win(Ref<SceneObject> decidingElement, Ref<Ball> decidingBall);
    void Lose(LoseType loseType);
    /// Offers an undo or more balls to a player whose cannon is empty.
    void ShowMoreBallsPopover();
    /// Something that could still win the level is burning or exploding, or it is won.
    bool CheckPossibleWin() const;
    /// Of the present score, 1 to 3.
    int NumStars() const;
    /// Puts the result into the player record; `remote` also writes the record out.
    void SaveProgress(bool remote);
    void SaveLevelScore() {}
    void OnAllSnowFlakeLighted();
    void DestroyAllBalls();
    void IncreaseMultiplier(int multiplier) { scoreMultiplier += multiplier; }

    struct TimeSettings {
        float scale, physicsStep;
    };
    /// The pace of play, which a slow motion under way keeps for its end: the pace at which a shot was aimed.
    static TimeSettings PlayTime();

    /// Ramps the time scale in real time, keeping the physics step in proportion. The first change remembers the
    /// settings of play that it found, for `RestoreTimeScale`. A change takes over from any still under way. The
    /// caller runs the routine, so that stopping its own routines calls the change off.
    Routine ChangeTimeScale(float timeScale, float time, float delay);
    /// Ramps back to the time scale and the physics step that the first change found, and ends on exactly those.
    Routine RestoreTimeScale(float time, float delay);
    void SetTargetFrameRate();

    void ForceGoalGlow();
    void StartPinPivotGlowIncremental(float increment, float delay);
    void StartPinPivotGlowUniform(float delay) { StartPinPivotGlowIncremental(0, delay); }
    void StopPinPivotGlow();

    bool IsThereSomethingToUndo() const;
    /// Takes the last turn back.
    void Undo();
    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;

private:
    static LevelData& SelectedLevel();
    static Tutorials LevelTutorial();
    static std::string TriesKey();
    /// Reports to the analytics, along with the level and whether the creatures play.
    static void Report(std::string_view action, std::string_view type, std::string_view message = {});

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Subscribe();
    void SetupGameBounds();
    void CullPools();
    void AddGameMode();
    void CreateCompanions();
    void CountAttempt();
    void OnPausePhysics(bool paused) { physicsPaused = paused; }
    Routine RampTimeScale(float timeScale, float time, float delay, bool restoring);
    void ApplyTimeScale(float timeScale, float physicsStep);
    /// The physics step at that time scale; slower than play, a whole fraction of the step of play.
    float StepAtScale(float timeScale) const;

    Routine LoadLevel();
    void OnGenerateLevel();
    Routine EntrySweep(Ref<SceneObject> level);
    void BeginPlay();
    /// Gives the booster balls that were chosen before the level.
    std::vector<Booster> PrepareCannon();
    void DeliverStartingPowerUps(const std::vector<Booster>& boosters);
    Routine WaitForIntro();
    Routine ActivateFlurriks();
    Routine ActivateStartingBoosterBalls(std::vector<Booster> boosters);
    void ActivateGoalGlow();

    void OnShoot();
    void PayForTheAttempt();
    void BeginTurn();
    void CountInPlay(Ref<Ball> ball);
    /// False for a ball that was not in play.
    bool CountOutOfPlay(Ref<Ball> ball);
    void OnBallInScene(Ref<SceneObject> ballObject);
    void OnBallDuplicated(Ref<Ball> original, Ref<Ball> duplicate);
    void OnBallConverted(Ref<Ball> oldBall, Ref<Ball> newBall);
    void OnObjectHit(Ref<CollisionableObject> element, Ref<Ball> ball);
    void OnBallInTheBox(Ref<Ball> ball);
    void OnBallInTheHole(Ref<Hole> hole, Ref<Ball> ball);
    void OnBallDied(Ref<Ball> ball, bool normalDeath);
    void StartGoalGlows();
    void OnLastBallEnded();
    Routine CheckOutOfBalls();
    void TryShowUndo();
    void OnCloseMoreBallsPopUp(bool continuePlaying, int balls, const std::string& moreBallsInApp);
    Routine Continue(int balls, std::string moreBallsInApp);

    void OnFragileObjectBroken() { Lose(LoseType::FRAGILE_OBJECT_BROKEN); }
    void RememberFirstWin() const;
    void AccelerateWinSequence(const Vec3& tapped);
    void OnGameWinSequenceFinished();
    void OnFinalPartyEnded();
    void ShowLevelFinishedDelayed();
    void FinishWonLevel(bool bonus);
    void ShowLevelEnd(bool won, LoseType loseType, bool bonus);
    void Analytics(bool win);

    void OnPowerUpSelected(PowerUpType powerUp);
    void RecallBallsInFlight();
    /// A blizzard destroys the broken cover that it replaces, so that one cannot restore itself.
    void ReplaceLostCovers();

    /// What the slow motions found; none while play runs at its own pace.
    std::optional<TimeSettings> _playTime;
    /// Tells a ramp that a later one has taken over.
    int _timeChanges = 0;
    Bounds _gameBounds;
    std::map<std::string, GameObjectPool*> poolsDictionary;
    std::string levelToLoad;
    /// The loaded level, while it waits to be revealed.
    Ref<SceneObject> _level;
    Ref<Caretaker> _caretaker;
    std::vector<Ref<GoalGlow>> goalGlows;
    std::vector<Ref<PinPivot>> pinPivots;
    /// What `numBallsAlive` counts.
    std::vector<Ref<Ball>> _ballsInPlay;
    int undoSurfacedCount = 0;
    int ballInTheBoxCounter = 0;
    int snowflakesLighted = 0;
    float timingGetPastALevel = 0;
    bool _allFlakesLighted = false;
    bool firstWin = true;
    bool doMovement = false;
    bool saved = false;
    bool _entered = false;
    bool _levelEndShown = false;
};

}  // namespace glint
