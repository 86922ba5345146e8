// How a level gets onto the board: loading its scene, the entry sweep, and what was chosen before the level.
#include <limits>

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/events.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "core/quality/ondemand_constants.h"
#include "core/sound/game_sounds.h"
#include "elements/base/collisionable_object.h"
#include "elements/board.h"
#include "elements/bodies/droppable_object.h"
#include "elements/bodies/pin_pivot.h"
#include "elements/levels/tiles_to_bend.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "flight/cannon/cannon.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/effects/goal_glow.h"
#include "play/events.h"
#include "play/modes/game_mode.h"
#include "play/power_ups/boosters_pack_power_up_button.h"
#include "tutorials/intro_tutorial.h"
#include "ui/overlay/overlay.h"

namespace glint {

namespace {

constexpr float SWEEP_TIME = 1.35f;
// With the lead below, the line falls from 1.26 above `ParticlesReady` to 12 below it. Halfway
// through it stands 5.37 below.
constexpr float SWEEP_HEIGHT = 13.26f;
/// The line starts this far above `ParticlesReady`.
constexpr float SWEEP_LEAD = 1.26f;
// Handed to `Respawn` for each element that the sweep reveals.
constexpr float FLASH_WAIT = 0.15f, FLASH_TIME = 0.45f;
constexpr int LEVELS_WITH_GOAL_GLOW = 5;
/// The starting power-ups act this long after the level has opened.
constexpr float SETTLE_TIME = 2;
// The pause between announcing the creatures and creating them.
constexpr float SNEEZE_TIME = 1;
constexpr int FIRST_SUMMER_BRANCH = 5;

// Runs while the level is switched off, hence `Search::All`. The renderers of all elements are
// initialised first, since the pivots then set them again for the elements they carry.
void PrepareBoard(SceneObject& level) {
    level.Get<TilesToBend>()->Init();
    for (const auto& element : level.GetAllInChildren<CollisionableObject>(Search::All)) element->InitializeRenderers();
    for (const auto& pivot : level.GetAllInChildren<PinPivot>(Search::All)) {
        pivot->Configure();
        for (const auto& element : pivot->Object()->GetAllInChildren<CollisionableObject>(Search::All)) {
            // The search can return the pivot's own object, which is left as it is. What hangs
            // below it takes over its layer.
            if (element->Object() == pivot->Object()) continue;
            element->SetRenderers();
            element->Object()->SetLayer(pivot->Object()->Layer());
        }
    }
}

/// What the entry sweep reveals.
std::vector<Ref<Originator>> BoardPieces(const SceneObject& level) {
    // `LoadLevel` hides what this returns and `EntrySweep` asks again for what to reveal. A kind
    // of piece left out here would be visible before the sweep reaches it.
    std::vector<Ref<Originator>> pieces;
    for (const auto& element : level.GetAllInChildren<CollisionableObject>()) pieces.push_back(element);
    for (const auto& droppable : level.GetAllInChildren<DroppableObject>()) pieces.push_back(droppable);
    return pieces;
}

// Shows the pieces above the line and takes them off the list, so each is revealed once however
// many frames follow. A piece exactly at the line waits for a later call.
void RevealAbove(float height, std::vector<Ref<Originator>>& hidden) {
    std::erase_if(hidden, [height](Ref<Originator> piece) {
        // A piece may be destroyed while the sweep runs; its empty reference is dropped here
        // before anything touches it.
        if (!piece) return true;
        if (piece->Object()->Position().y <= height) return false;
        piece->ShowRenderers();
        // A droppable that is not a `CollisionableObject` gets its renderers back without the
        // flash.
        if (const auto element = piece.As<CollisionableObject>()) element->Respawn(FLASH_WAIT, FLASH_TIME);
        return true;
    });
}

// For these tutorials `BeginPlay` does not broadcast `EnableControl`.
bool HandsOverControlsItself(Tutorials tutorial) {
    using enum Tutorials;
    return tutorial == INTRO || tutorial == SUPER_AIM || tutorial == SUN_BLAST || tutorial == BOOSTERS_PACK ||
           tutorial == FIRE_BALL_POWERUP;
}

// The extra wait before the starting power-ups, zero without a character intro. The branch is
// tested before the tutorial, so the first level of that branch uses its own delay whatever it
// teaches.
float IntroLength(const IntroTutorial& intro, const LevelData& level, Tutorials tutorial) {
    if (!IntroTutorial::IsCharacterIntro()) return 0;
    if (level.branch == FIRST_SUMMER_BRANCH && level.number == 0) return intro.pumboSummerIntroDelay;
    if (tutorial == Tutorials::PAINT) return intro.muskelIntroDelay;
    if (tutorial == Tutorials::HOLES) return intro.pumboIntroDelay;
    return tutorial == Tutorials::HEART ? intro.harrowinIntroDelay : 0;
}

}  // namespace

// Replaces the level on the board, prepares it unseen and leaves it ready for the sweep. The sweep
// itself starts from `OnGenerateLevel`, either at the end of this routine or when that is called
// later.
Routine GameController::LoadLevel() {
    recording = false;
    readyForRecording = true;
    // The old level must go first, as the new one is found by the same tag after loading.
    Destroy(Scenes::FindWithTag("Level"));
    levelToLoad = SelectedLevel().name;
    Messenger::Broadcast(events::LevelToLoad, &SelectedLevel(), levelToLoad);
    // Additive, so the scene that holds this controller stays loaded.
    co_await Scenes::Load(levelToLoad, SceneMode::Additive);

    IsWaitingForAssetBundle = false;
    const Ref<SceneObject> level = Scenes::FindWithTag("Level");
    if (!level) co_return Overlay::Instance()->ShowLevelNotDownloadedError();

    // Switched off, so that no element starts before the board is ready.
    level->SetParent(Object());
    level->SetActive(false);
    PrepareBoard(*level);
    co_await Seconds(0.01f);

    level->SetActive(true);
    Messenger::Broadcast(events::LevelLoaded, mainCamera);
    doMovement = true;
    gameMode->Init();
    // The pieces are active from here on and merely not drawn, until `RevealAbove` shows them
    // again.
    for (const Ref<Originator>& piece : BoardPieces(*level)) piece->HideRenderers();

    if (IntroTutorial::IsCharacterIntro()) {
        // With a character intro, the level goes to the tutorial and `_level` is not set here, so
        // `OnGenerateLevel` has nothing to start.
        introTutorial->EnterAnimation(level);
    } else {
        _level = level;
    }
    // The very first level has no loading panel to wait for.
    const bool introSkipped = LevelTutorial() == Tutorials::INTRO && Board::Quality() == QualityLevel::LOWEST;
    if (Session().generateLevelWithoutWaiting || introSkipped) OnGenerateLevel();
    Report("start", EnumName(SelectedLevel().type));
}

void GameController::WaitingForAssetBundle(const std::string&, float progress) {
    // The overlay stays away until there is real progress to show. `LoadLevel` clears the flag
    // once the scene is loaded.
    if (progress <= 0) return;
    IsWaitingForAssetBundle = true;
    Overlay::Instance()->SetProgressAssetBundleLoading(progress);
}

void GameController::OnGenerateLevel() {
    if (!_level) return;
    // Emptying `_level` means that a second call returns at the guard, so one loaded level is
    // swept in once.
    EnterAnimation(std::exchange(_level, nullptr));
    // The request holds for one entry. A call that came before the level was loaded has returned
    // above and leaves it standing.
    Session().generateLevelWithoutWaiting = false;
}

void GameController::EnterAnimation(Ref<SceneObject> level) {
    // True while the creatures are on stage and their tutorial has not been recorded as done. The
    // power-up buttons are then not released here.
    const bool teachingFlurriks = LevelTutorial() == Tutorials::FLURRIKS && Session().playWithFlurriks &&
                                  SaveManager::User().GetIntProgressPref("FlurriksTutorial") == 0;
    if (!teachingFlurriks) PowerUpButton::buttonsDeactivated() = false;
    StartRoutine(EntrySweep(level));
}

Routine GameController::EntrySweep(Ref<SceneObject> level) {
    std::vector<Ref<Originator>> hidden = BoardPieces(*level);
    // Gathered for the glow that `OnBallDied` starts and `BeginTurn` stops.
    pinPivots = Scenes::FindAll<PinPivot>();
    ParticlesReady->SetActive(true);
    Board::PlaySound(&GameSounds::boardGenerates);

    const float top = ParticlesReady->Position().y + SWEEP_LEAD;
    // Progress grows by frame time, so the sweep lasts 1.35 seconds at any frame rate, about 81
    // frames at 60 a second. The last broadcast value can exceed 1, which listeners have to allow
    // for.
    for (float progress = 0; progress < 1;) {
        RevealAbove(top - progress * SWEEP_HEIGHT, hidden);
        co_await NextFrame();
        progress += Time::Delta() / SWEEP_TIME;
        Messenger::Broadcast(events::StartAnimationInProgress, progress);
    }
    // A long last frame may have jumped over some.
    RevealAbove(std::numeric_limits<float>::lowest(), hidden);
    BeginPlay();
}

// The point where the board becomes playable. The glows are created before `StartAnimationEnded`
// goes out, so its listeners find them in place.
void GameController::BeginPlay() {
    _entered = true;
    if (!HandsOverControlsItself(LevelTutorial())) Messenger::Broadcast(events::EnableControl, true);
    const LevelData& level = SelectedLevel();
    if (level.branch == LevelIndex::MAIN_PATH && level.number < LEVELS_WITH_GOAL_GLOW) ActivateGoalGlow();
    Messenger::Broadcast(events::StartAnimationEnded);
    ParticlesReady->SetActive(false);

    AppConfig::Instance()->ConfigureTimeSettingsInGame();
    // The physics step as it would be at a time scale of one: a step of 0.03 at scale 1.5 gives
    // 0.02. It has to follow the call above, which sets up the time settings.
    originalFixedDeltaTime = Time::PhysicsStep() / Time::Scale();
    Messenger::Broadcast(events::TimeScaleUpdated);
}

// Each glow is created on its goal and can disappear with it, which is why the loops over
// `goalGlows` test every entry.
void GameController::ActivateGoalGlow() {
    const Template& glowTemplate = SelectedLevel().type == LevelType::DROP_HEART ? gemGlowPrefab : goalGlowPrefab;
    goalGlows.clear();
    for (const Ref<SceneObject>& goal : goals) {
        const Ref<SceneObject> glow = Instantiate(glowTemplate, goal);
        glow->SetActive(true);
        goalGlows.push_back(glow->Get<GoalGlow>());
    }
}

// Turns the chosen power-ups into boosters and fills the cannon. The returned list is meant for
// `DeliverStartingPowerUps`, which hands out the boosters that were not queued here.
std::vector<Booster> GameController::PrepareCannon() {
    PlaySession& session = Session();
    std::vector<Booster> boosters;
    for (const PowerUpType powerUp : session.startingPowerUps) {
        if (powerUp == PowerUpType::FLURRIKS) session.playWithFlurriks = true;
        if (powerUp == PowerUpType::GROWING_BALL_PRE_LEVEL) boosters.push_back(Booster::growingBall);
        if (powerUp == PowerUpType::DOUBLE_BALL_PRE_LEVEL) boosters.push_back(Booster::doubleBall);
        if (powerUp == PowerUpType::FIREBALL_PRE_LEVEL) boosters.push_back(Booster::fireBall);
    }

    // With the creatures on stage there is no room for the pack's show, so the boosters start in the queue.
    const std::vector<Booster> queued = session.playWithFlurriks ? boosters : std::vector<Booster>();
    if (IntroTutorial::IsCharacterIntro()) {
        introTutorial->InitializeCannon(SelectedLevel().balls, queued);
    } else {
        cannon->Initialize(SelectedLevel().balls, queued);
    }
    return boosters;
}

void GameController::DeliverStartingPowerUps(const std::vector<Booster>& boosters) {
    // Tested first because the boosters are already in the cannon in this case; the pack would
    // deliver them a second time.
    if (Session().playWithFlurriks) {
        StartRoutine(ActivateFlurriks());
    } else if (!boosters.empty()) {
        StartRoutine(ActivateStartingBoosterBalls(boosters));
    }
}

Routine GameController::WaitForIntro() {
    // An intro delay of 5 makes this 7 seconds from now.
    const double end = Time::PreciseNow() + SETTLE_TIME + IntroLength(*introTutorial, SelectedLevel(), LevelTutorial());
    co_await Until([this, end] { return Time::PreciseNow() >= end || introTutorial->skipButtonClicked; });
    // A skip starts a fresh settling time. Skipping that intro after 3 seconds ends the wait after
    // 5.
    if (introTutorial->skipButtonClicked) co_await Seconds(SETTLE_TIME);
}

Routine GameController::ActivateFlurriks() {
    co_await WaitForIntro();
    Messenger::Broadcast(events::PowerUpSelected, PowerUpType::FLURRIKS);
    co_await Seconds(SNEEZE_TIME);
    Instantiate(Template::Load(OndemandConstants::GAME_PATH + "Flurriks"), charactersParent);
}

// Takes the list by value because the routine is suspended before using it, when the caller's list
// may be gone.
Routine GameController::ActivateStartingBoosterBalls(std::vector<Booster> boosters) {
    co_await WaitForIntro();
    const auto pack = Scenes::FindFirst<BoostersPackPowerUpButton>(Search::All);
    pack->AnimateTiles(boosters, pack->board->Position());
}

}  // namespace glint
