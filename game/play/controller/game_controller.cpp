/*
 * Starts a level, keeps its frame rate and moving elements going, and changes the pace of time for
 * slow motion. The start wires up the events and pools first, then the cannon, the game mode, the
 * power-ups and the companions, and announces itself when these are in place. Time changes run as
 * routines that share a counter and one remembered pace of play: the newest routine takes over
 * from older ones, and a restoring one returns to the remembered pace.
 */
#include "play/controller/game_controller.h"

#include <cmath>

#include "core/analytics/analytics_manager.h"
#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "elements/bodies/pin_pivot.h"
#include "elements/events.h"
#include "elements/undo/caretaker.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/cannon.h"
#include "flight/events.h"
#include "map/map_controller.h"
#include "platform/recording/replay_kit.h"
#include "play/events.h"
#include "play/finale/final_bounce_effect.h"
#include "play/finale/game_win_sequence.h"
#include "play/modes/game_mode_build.h"
#include "play/modes/game_mode_collisions.h"
#include "play/modes/game_mode_drop.h"
#include "play/modes/game_mode_fight_the_freezing.h"
#include "play/modes/game_mode_flurriks.h"
#include "play/modes/game_mode_holes.h"
#include "play/modes/game_mode_paint.h"
#include "play/modes/game_mode_score.h"
#include "play/scoring/score_manager.h"
#include "play/tricks/special_shots.h"
#include "play/undo/undo_effects.h"
#include "tutorials/characters/companion_animation_controller.h"
#include "tutorials/characters/companion_dummy.h"
#include "tutorials/characters/vessa_animation_controller.h"
#include "tutorials/intro_tutorial.h"
#include "ui/screen/game_ui_controller.h"
#include "ui/screen/goal_container.h"

namespace glint {

namespace {

constexpr float POOL_CULL_RATE = 0.5f;
constexpr int BUSY_FRAME_RATE = 60, IDLE_FRAME_RATE = 30;
/// Harrowin waits this far off stage for his walk-on part in the paint intro.
constexpr Vec3 WINGS{100, 0, 0};

Character CompanionFor(const LevelData& level) {
    // A level off the main path gets this companion whatever its type.
    if (level.branch > LevelIndex::MAIN_PATH) return Character::PUMBO;
    switch (level.type) {
        case LevelType::DROP_HEART: return Character::HARROWIN;
        case LevelType::PAINT: return Character::MUSKEL;
        case LevelType::FIGHT_THE_FREEZING:
        case LevelType::HOLES: return Character::PUMBO;
        default: return Character::LIRRA;
    }
}

Ref<GameMode> AddModeFor(LevelType type, SceneObject& object) {
    switch (type) {
        case LevelType::DROP_HEART: return object.Add<GameModeDrop>();
        case LevelType::BUILD_A_SCULPTURE: return object.Add<GameModeBuild>();
        case LevelType::FIGHT_THE_FREEZING: return object.Add<GameModeFightTheFreezing>();
        case LevelType::HOLES: return object.Add<GameModeHoles>();
        case LevelType::FLURRIK: return object.Add<GameModeFlurriks>();
        case LevelType::PAINT: return object.Add<GameModePaint>();
        case LevelType::SCORE: return object.Add<GameModeScore>();
        // A type without a case of its own is played by the collisions mode, so a level is never
        // without a mode. A new type with its own rules needs a case here.
        default: return object.Add<GameModeCollisions>();
    }
}

/// The box of a part of the frame, taken to be centred on its object.
Bounds FrameBox(std::string_view name) {
    const Ref<SceneObject> object = Scenes::Find(name);
    const Vec3 extents = object->Get<Collider>()->WorldBounds().Extents();
    return {object->Position() - extents, object->Position() + extents};
}

}  // namespace

void GameController::Describe(TypeBuilder<GameController>& type) {
    using Self = GameController;
    // Others look for the game mode when they start.
    type.ExecutionOrder(-100)
        .Required("mainCamera", &Self::mainCamera)
        .Required("uIController", &Self::uIController)
        .Required("cannon", &Self::cannon)
        .Required("scoreManager", &Self::scoreManager)
        .Required("goalContainer", &Self::goalContainer)
        .Required("gameWinSequence", &Self::gameWinSequence)
        .Required("undoEffects", &Self::undoEffects)
        .Required("finalBounceEffect", &Self::finalBounceEffect)
        .Required("introTutorial", &Self::introTutorial)
        .Field("ballsLayerMask", &Self::ballsLayerMask)
        .Field("ballsNoPhysicsObjectsLayerMask", &Self::ballsNoPhysicsObjectsLayerMask)
        .Field("predictionLayerMask", &Self::predictionLayerMask)
        .Required("charactersParent", &Self::charactersParent)
        .Required("sculptureFloor", &Self::sculptureFloor)
        .Required("ParticlesReady", &Self::ParticlesReady)
        .Field("companions", &Self::companions)
        .Required("vessaController", &Self::vessaController)
        .Required("respawnPrefab", &Self::respawnPrefab)
        .Required("meltingPrefab", &Self::meltingPrefab)
        .Required("goalGlowPrefab", &Self::goalGlowPrefab)
        .Required("gemGlowPrefab", &Self::gemGlowPrefab)
        .Field("gameObjectPools", &Self::gameObjectPools)
        .Method("CullPools", &Self::CullPools)
        .Method("Undo", &Self::Undo)
        .Method("ShowLevelFinishedDelayed", &Self::ShowLevelFinishedDelayed);
}
GLINT_COMPONENT(GameController);

PlaySession& GameController::Session() { return World::Service<PlaySession>(); }

LevelData& GameController::SelectedLevel() { return Level::Instance()->SelectedLevel(); }

Tutorials GameController::LevelTutorial() {
    return Level::Instance()->GetTutorialByLevel(SelectedLevel().codifiedIndex);
}

// Set on creation, ahead of OnStart, because other code reaches the controller through this static
// reference.
void GameController::OnCreate() { instance = this; }

// The order matters here. The listeners must be in place before the game mode is added, and the
// boosters that PrepareCannon returns are delivered only once there is a mode.
void GameController::OnStart() {
    Originator::OnStart();
    Time::SetTargetFrameRate(BUSY_FRAME_RATE);
    Subscribe();
    _caretaker = Object()->Add<Caretaker>();
    specialShotsManager = Object()->GetInChildren<SpecialShots>();

    const LevelData& level = SelectedLevel();
    // A level with no best score above 0 counts as not yet won.
    firstWin = level.maxScore <= 0;
    if (firstWin) MapController::SetLastIndicatorPosition({level.number, level.branch});

    for (GameObjectPool& pool : gameObjectPools) {
        pool.Init();
        // The map points into gameObjectPools, so that vector must not grow or be reordered from
        // here on. Of two pools for the same prefab path, the later one is found.
        poolsDictionary[pool.prefab.Path()] = &pool;
    }
    // The method is run by name, so this string must match the one registered in Describe.
    ScheduleRepeating("CullPools", POOL_CULL_RATE, POOL_CULL_RATE);
    SetupGameBounds();

    StartRoutine(LoadLevel());
    const std::vector<Booster> boosters = PrepareCannon();
    // From here on, each ball that the cannon takes from its pool is reported to CountInPlay.
    cannon->pool->taken.Connect(this, &GameController::CountInPlay);
    AddGameMode();
    DeliverStartingPowerUps(boosters);
    CreateCompanions();

    const auto openRecord = [] { SaveManager::Instance()->Init(); };
    const auto config = AppConfig::Instance();
    // The player record is opened at once if the configuration is loaded or on its way. Otherwise
    // it is opened by the callback of the load started here.
    config->ConfigLoaded || config->ConfigPending ? openRecord() : config->LoadConfig(openRecord);

    CountAttempt();
    Messenger::Broadcast(events::GameControllerStart);
    replayKitController = Get<ReplayKitController>();
}

void GameController::Subscribe() {
    using Self = GameController;
    Messenger::AddListener(events::Shoot, this, &Self::OnShoot);
    Messenger::AddListener(events::BallInScene, this, &Self::OnBallInScene);
    // Ahead of the game mode, so that a hit has scored by the time it counts as a goal.
    Messenger::AddListener(events::ObjectHit, this, &Self::OnObjectHit);
    Messenger::AddListener(events::FragileObjectBroken, this, &Self::OnFragileObjectBroken);
    Messenger::AddListener(events::BallDied, this, &Self::OnBallDied);
    Messenger::AddListener(events::BallConverted, this, &Self::OnBallConverted);
    Messenger::AddListener(events::PowerUpSelected, this, &Self::OnPowerUpSelected);
    Messenger::AddListener(events::BallInTheBox, this, &Self::OnBallInTheBox);
    Messenger::AddListener(events::BallInTheHole, this, &Self::OnBallInTheHole);
    Messenger::AddListener(events::GameWinSequenceFinished, this, &Self::OnGameWinSequenceFinished);
    Messenger::AddListener(events::CloseMoreBallsPopUp, this, &Self::OnCloseMoreBallsPopUp);
    Messenger::AddListener(events::FinalPartyEnded, this, &Self::OnFinalPartyEnded);
    Messenger::AddListener(events::BallDuplicated, this, &Self::OnBallDuplicated);
    Messenger::AddListener(events::PausePhysics, this, &Self::OnPausePhysics);
    Messenger::AddListener(events::GenerateLevel, this, &Self::OnGenerateLevel);
}

void GameController::SetupGameBounds() {
    // The bounds run between the inner faces of the frame: a left wall centred at x = -5 and 1
    // wide puts the left edge at -4.5. The floor is the top of Hole3, and the depth is fixed from
    // -1 to 1.
    _gameBounds = {{FrameBox("LeftWall").max.x, FrameBox("Hole3").max.y, -1},
                   {FrameBox("RightWall").min.x, FrameBox("Ceiling").min.y, 1}};
}

void GameController::AddGameMode() {
    const LevelType type = SelectedLevel().type;
    // The mode works through the controller, so it is handed the reference as soon as it has been
    // added.
    gameMode = AddModeFor(type, *Object());
    gameMode->gameController = this;
    if (type == LevelType::BUILD_A_SCULPTURE) sculptureFloor->SetActive(true);
    if (type == LevelType::SCORE) goalContainer->Object()->SetActive(false);
}

void GameController::CreateCompanions() {
    companion = CompanionFor(SelectedLevel());
    for (const Ref<CompanionDummy>& dummy : companions) {
        // At the lowest quality no companion is made and companionController stays empty, so its
        // users must check it.
        if (dummy->character == companion && AppConfig::Instance()->Quality > QualityLevel::LOWEST) {
            companionController = dummy->Instantiate()->Get<CompanionAnimationController>();
        }
        // This character and the next one play a part in the level besides the companion, and
        // appear at the lowest quality too.
        if (dummy->character == Character::GRUMBLER && SelectedLevel().type == LevelType::FIGHT_THE_FREEZING) {
            dummy->Instantiate();
        }
        if (dummy->character == Character::HARROWIN && LevelTutorial() == Tutorials::PAINT) {
            const Ref<SceneObject> harrowin = dummy->Instantiate();
            harrowin->SetPosition(harrowin->Position() + WINGS);
        }
    }
}

void GameController::CountAttempt() {
    PlaySession& session = Session();
    const int level = SelectedLevel().codifiedIndex;
    // Starting levels 7, 7 and 8 in turn gives 1, 2 and 1. The counters live in the session, not
    // in the controller, so that they carry over to the next controller. The last level is
    // overwritten only after this comparison.
    session.attemptsNeeded = level == session.lastLevelCodifiedNumber ? session.attemptsNeeded + 1 : 1;
    session.lastLevelCodifiedNumber = level;
    timingGetPastALevel = Time::Now();
    AnalyticsManager::Instance()->PageView(fmt::format("level_{}", SelectedLevel().AnalyticsCodifiedIndex()), "", "");
}

void GameController::OnFrame() {
    // Nothing moves until doMovement is set, even if physics is running.
    if (doMovement && !physicsPaused) movementCallback.Emit();
    SetTargetFrameRate();
}

void GameController::SetTargetFrameRate() {
    // Empty in every mode but the drop mode, hence the check before it is asked about movement.
    const auto drop = gameMode.As<GameModeDrop>();
    // A won level counts as busy even with no ball left, so the ending runs at the full rate until
    // the level-end dialog is shown.
    const bool busy =
        GameWon || numBallsAlive > 0 || cannon->RotatorAngularSpeed != 0 || (drop && drop->IsDroppableMoving());
    const int rate = busy ? BUSY_FRAME_RATE : IDLE_FRAME_RATE;
    // Once the level is won, the rate is the level-end dialog's to change.
    if (!_levelEndShown && Time::TargetFrameRate() != rate) Time::SetTargetFrameRate(rate);
}

Ref<SceneObject> GameController::GetPooledObject(const Template& prefab) {
    const auto pool = poolsDictionary.find(prefab.Path());
    return pool != poolsDictionary.end() ? pool->second->Take() : nullptr;
}

void GameController::CullPools() {
    for (GameObjectPool& pool : gameObjectPools) pool.Cull();
}

Routine GameController::ChangeTimeScale(float timeScale, float time, float delay) {
    return RampTimeScale(timeScale, time, delay, false);
}

GameController::TimeSettings GameController::PlayTime() {
    const GameController* const game = instance.Get();
    return game && game->_playTime ? *game->_playTime : TimeSettings{Time::Scale(), Time::PhysicsStep()};
}

// The 0 is never used: when restoring, the target scale comes from the remembered settings.
Routine GameController::RestoreTimeScale(float time, float delay) { return RampTimeScale(0, time, delay, true); }

Routine GameController::RampTimeScale(float timeScale, float time, float delay, bool restoring) {
    // The number is drawn before the delay, so a ramp that is still waiting can be overtaken. If
    // this one holds 1 and another starts, the counter reads 2, and this one leaves at its next
    // check without touching the time.
    const int change = ++_timeChanges;
    if (delay > 0) co_await RealSeconds(delay);
    if (change != _timeChanges) co_return;
    // Read after the delay, so the ramp starts from the pace in force at that moment, which may be
    // halfway through an overtaken ramp.
    const TimeSettings found{Time::Scale(), Time::PhysicsStep()};
    // Only the first change stores the pace of play. A second slow motion would otherwise remember
    // the slowed values and the restore would end on them.
    if (!restoring && !_playTime) _playTime = found;
    // A restore with nothing remembered aims at the pace it found. The 0 for the step of a slow
    // motion is a filler, since the step is worked out by StepAtScale.
    const TimeSettings target = restoring ? _playTime.value_or(found) : TimeSettings{timeScale, 0};
    // Real time is used because the ramp changes game time itself and would stretch its own
    // duration.
    const double start = Time::PreciseReal();
    for (float progress = 0; progress < 1;) {
        // A new scale holds from the next frame on. Announced any earlier, it would have the animators that make up
        // for slow motion apply their new speed to the rest of this frame, and leap.
        co_await EndOfFrame();
        if (change != _timeChanges) co_return;
        // With a time of 0 the ramp finishes in one pass and does not divide by it. Half a second
        // into a ramp of 2 gives 0.25, which takes a scale on its way from 1 to 0.2 to 0.8.
        progress = time > 0 ? static_cast<float>(Time::PreciseReal() - start) / time : 1;
        // The last pass takes the target itself, not an interpolated value that may overshoot it.
        const float scale = progress < 1 ? Lerp(found.scale, target.scale, progress) : target.scale;
        // The end of a restore sets the remembered step as it was. Worked out from the scale
        // again, it could differ slightly.
        ApplyTimeScale(scale, restoring && progress >= 1 ? target.physicsStep : StepAtScale(scale));
    }
    // Reached only by a restore that ran to its end. An overtaken one has returned above and
    // leaves the memory to the ramp that replaced it.
    if (restoring) _playTime.reset();
}

// With an original and a played step of 0.02, a scale of 0.3 asks for 0.006. The played step holds
// that 3.33 times, rounded to 3, so the result is about 0.00667.
float GameController::StepAtScale(float timeScale) const {
    const float step = timeScale * originalFixedDeltaTime;
    const float played = _playTime ? _playTime->physicsStep : Time::PhysicsStep();
    // Slower than play, a step is a whole fraction of the step of play: a ball slides in whole steps of the pace at
    // which it was aimed, and between two of them it would fly off the curve at a pace that is no whole fraction.
    if (step <= 0 || played <= 0 || step >= played) return step;
    return played / std::round(played / step);
}

void GameController::ApplyTimeScale(float timeScale, float physicsStep) {
    // Read before the change, because listeners are given both the old and the new step.
    const float previousStep = Time::PhysicsStep();
    Time::SetScale(timeScale);
    Time::SetPhysicsStep(physicsStep);
    // Both settings are in place before either message goes out, so a listener that reads the time
    // sees a matching pair. The new step is read back, so that listeners get the value actually in
    // force.
    Messenger::Broadcast(events::FixedDeltaTimeUpdated, previousStep, Time::PhysicsStep());
    Messenger::Broadcast(events::TimeScaleUpdated);
}

}  // namespace glint
