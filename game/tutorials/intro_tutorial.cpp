/*
 * Runs a level's character intro: board, cannon and interface are held back while the characters
 * perform, and then brought in. OnStart locks the controls and stages the scenery, the loading
 * callbacks collect the animators, the cannon's data and the level root, and OnLevelLoaded gives
 * the characters their cues. The ending is VessaShowCannon, reached directly or through
 * EndCharacterIntro; its Reveal hands the collected data to the cannon and the game controller.
 * Skip takes the same ending early, and one-time flags keep it from running twice.
 */
#include "tutorials/intro_tutorial.h"

#include "core/analytics/analytics_manager.h"
#include "core/bus/messenger.h"
#include "core/events.h"
#include "core/levels/level.h"
#include "core/player/mobile_user.h"
#include "core/player/save_manager.h"
#include "core/quality/ondemand_constants.h"
#include "core/quality/quality_benchmark.h"
#include "core/sound/game_sounds.h"
#include "core/sound/sound_manager.h"
#include "elements/base/collisionable_object.h"
#include "elements/board.h"
#include "elements/bodies/droppable_object.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/world_text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/power_ups/power_up_button.h"
#include "tutorials/events.h"
#include "tutorials/events/animation_events.h"
#include "tutorials/intro/intro_staging.h"
#include "tutorials/level/selected_tutorial.h"
#include "tutorials/presentation/bands.h"
#include "tutorials/presentation/presentation_camera_util.h"
#include "tutorials/subtitles/subtitles_controller.h"
#include "ui/screen/goal_container.h"

namespace glint {

namespace {

using enum Character;

constexpr int FIRST_SUMMER_BRANCH = 5;
/// From the bands' leaving to the return of the buttons.
constexpr float INTERFACE_DELAY = 1.7f;
/// The lines of a close-up stand over the sky, where the board's cannon comes down as the camera draws back.
constexpr float CLOSE_UP_LINES_FADE = 0.3f;
/// The paint intro's close-up pushes the ground reflection aside, and it comes back in steps.
constexpr float REFLECTION_DELAY = 1, REFLECTION_ASIDE = 5.33f, REFLECTION_STEP_TIME = 0.1f;
// Local x positions: from 5.33 the reflection goes to 3.65 at once, to 1.65 after 0.1 seconds and
// to 0 after 0.2.
constexpr float REFLECTION_RETURN[] = {3.65f, 1.65f, 0};

bool IsFirstSummerLevel() {
    const LevelData& level = Level::Instance()->SelectedLevel();
    return level.branch == FIRST_SUMMER_BRANCH && level.number == 0;
}

Zoom Framing() {
    // The first match wins, so the summer level gets its own framing whatever tutorial is
    // selected. Zoom::None means that there is no close-up, which also decides where the subtitles
    // are placed.
    if (IsFirstSummerLevel()) return Zoom::PumboSummer;
    if (SelectedTutorial() == Tutorials::PAINT) return Zoom::Muskel;
    return IntroTutorial::IsFirstCreatureLevel() ? Zoom::Flurriks : Zoom::None;
}

void Trigger(Ref<Animator> animator, std::string_view trigger) {
    // Animators arrive through separate callbacks, so one may be missing when its cue comes. Such
    // a cue is dropped, not kept for later.
    if (animator) animator->SetTrigger(trigger);
}

void SetLocalX(Ref<SceneObject> object, float x) {
    if (object) object->SetLocalPosition({x, object->LocalPosition().y, object->LocalPosition().z});
}

Ref<SceneObject> MakeScenery(const std::string& name) {
    return Instantiate(Template::Load(OndemandConstants::TUTORIAL_PREFABS_PATH + name));
}

}  // namespace

void IntroTutorial::Describe(TypeBuilder<IntroTutorial>& type) {
    using Self = IntroTutorial;
    type.Field("scoreContainer", &Self::scoreContainer)
        .Field("powerups", &Self::powerups)
        .Field("settings", &Self::settings)
        .Field("ballsLeft", &Self::ballsLeft)
        .Field("goalContainer", &Self::goalContainer)
        .Field("cannon", &Self::cannon)
        .Field("skipIntroButton", &Self::skipIntroButton)
        .Field("trajectoryDrawer", &Self::trajectoryDrawer)
        .Field("cannonShow", &Self::cannonShow)
        .Field("boardBackground", &Self::boardBackground)
        .Field("boardBackgroundIntro", &Self::boardBackgroundIntro)
        .Field("boardBackgroundIntroPath", &Self::boardBackgroundIntroPath)
        .Field("harrowinIntroDelay", &Self::harrowinIntroDelay)
        .Field("pumboSummerIntroDelay", &Self::pumboSummerIntroDelay)
        .Field("pumboIntroDelay", &Self::pumboIntroDelay)
        .Field("muskelIntroDelay", &Self::muskelIntroDelay)
        .Field("bands", &Self::bands)
        .Field("presentationCameraUtil", &Self::presentationCameraUtil)
        .Field("enableCinemaMode", &Self::enableCinemaMode)
        .Method("Skip", &Self::Skip)
        .Method("EndCharacterIntro", &Self::EndCharacterIntro);
}
GLINT_COMPONENT(IntroTutorial);

bool IntroTutorial::IsCharacterIntro() {
    // At the lowest quality there are no intros at all, and OnStart then leaves controls and
    // counters alone.
    if (Board::Quality() == QualityLevel::LOWEST) return false;
    const Tutorials tutorial = SelectedTutorial();
    return tutorial == Tutorials::INTRO || FollowsTimedIntro(tutorial) || IsFirstCreatureLevel() ||
           IsFirstSummerLevel();
}

bool IntroTutorial::IsFirstCreatureLevel() {
    // Evaluated anew on each call: Framing and DelayedActivation both count on the preference
    // still being 0 until the intro has ended.
    return SelectedTutorial() == Tutorials::FLURRIKS && GameController::Session().playWithFlurriks &&
           SaveManager::User().GetIntProgressPref(FLURRIKS_TUTORIAL_PREF) == 0;
}

void IntroTutorial::Switch(Ref<SceneObject> object, bool on) {
    if (object) object->SetActive(on);
}

void IntroTutorial::OnStart() {
    if (!IsCharacterIntro()) return;
    Messenger::AddListener(events::LevelLoaded, this, &IntroTutorial::OnLevelLoaded);
    cinematicUtil = Get<CinematicUtil>();
    if (enableCinemaMode) OpenCurtain();
    // Three things are locked here and come back in different places: FadeInCounters shows the
    // balls, HideBandsAndRestoreCamera frees the power-up buttons, and EndCharacterIntro returns
    // control if no tutorial is selected.
    ballsLeft->SetActive(false);
    PowerUpButton::buttonsDeactivated() = true;
    Messenger::Broadcast(events::EnableControl, false);
    if (SelectedTutorial() == Tutorials::INTRO) StageFirstLevel();
    if (SelectedTutorial() == Tutorials::PAINT) StagePaintLevel();
}

void IntroTutorial::OpenCurtain() {
    bands->Object()->SetActive(true);
    bands->ShowBands();
    presentationCameraUtil->MoveCamera(Framing());
}

void IntroTutorial::StageFirstLevel() {
    _scenery = MakeScenery("Filo");
    if (!enableCinemaMode) Switch(skipIntroButton, true);
    // ShowBoard finishes this benchmark, so it spans the time until the board appears.
    QualityBenchmark::Instance()->StartBenchmark("Intro");
    SubtitlesController::instance->PlaceForCloseUp(Framing() != Zoom::None);
    SubtitlesController::instance->PlaySubtitles("Intro");
    // The starting point of the cross-fade in Reveal: the board's own background is invisible and
    // the intro's is opaque.
    boardBackground->color = Color::White().WithAlpha(0);
    boardBackgroundIntro->sprite = Sprite::Load(boardBackgroundIntroPath);
    boardBackgroundIntro->color = Color::White();
    boardBackgroundIntro->Object()->SetActive(true);
}

void IntroTutorial::StagePaintLevel() {
    _scenery = MakeScenery("MuskelBackground");
    After(REFLECTION_DELAY, [this] { MoveGroundReflection(); });
}

void IntroTutorial::MoveGroundReflection() {
    groundReflection = Scenes::FindWithTag("GroundReflection");
    SetLocalX(groundReflection, REFLECTION_ASIDE);
}

Routine IntroTutorial::RestoreGroundReflection() {
    for (const float x : REFLECTION_RETURN) {
        SetLocalX(groundReflection, x);
        co_await Seconds(REFLECTION_STEP_TIME);
    }
}

void IntroTutorial::OnLevelLoaded(Ref<Camera>) {
    // One load is enough; another would start the cues and subtitles over again.
    Messenger::RemoveListener(events::LevelLoaded, this, &IntroTutorial::OnLevelLoaded);
    // This level is known by its branch and number, not by a tutorial, so the switch cannot pick
    // it out.
    if (IsFirstSummerLevel()) PlayTimed({PUMBO}, "PumboSummer", pumboSummerIntroDelay);
    switch (SelectedTutorial()) {
        case Tutorials::INTRO: return Cue({VESSA, LIRRA}, "IntroTutorial");
        case Tutorials::HEART: return PlayTimed({VESSA, HARROWIN}, "Harrowin", harrowinIntroDelay);
        case Tutorials::HOLES: return PlayTimed({VESSA, PUMBO}, "Pumbo", pumboIntroDelay);
        case Tutorials::PAINT: return PlayTimed({VESSA, MUSKEL, HARROWIN}, "Muskel", muskelIntroDelay);
        default: return;
    }
}

void IntroTutorial::Cue(std::initializer_list<Character> characters, std::string_view trigger) {
    for (const Character character : characters) Trigger(_cast[character], trigger);
}

void IntroTutorial::PlayTimed(std::initializer_list<Character> characters, const std::string& name, float length) {
    Cue(characters, "Intro" + name);
    SubtitlesController::instance->PlaceForCloseUp(Framing() != Zoom::None);
    SubtitlesController::instance->PlaySubtitles(name);
    // Scheduled by the name registered in Describe, which Skip also uses to cancel it.
    Schedule("EndCharacterIntro", length);
}

// Only keeps the values; Reveal passes them to the cannon after its appearance.
void IntroTutorial::InitializeCannon(int numBalls, const std::vector<Booster>& startingPowerUps) {
    cannonNumBalls = numBalls;
    cannonStartingPowerUps = startingPowerUps;
}

// Hides the level's elements and keeps the root, which Reveal waits for and later hands to the
// game controller's own EnterAnimation.
void IntroTutorial::EnterAnimation(Ref<SceneObject> levelRoot) {
    level = levelRoot;
    for (const auto& element : level->GetAllInChildren<CollisionableObject>()) element->HideRenderers();
    for (const auto& droppable : level->GetAllInChildren<DroppableObject>()) droppable->HideRenderers();
}

void IntroTutorial::CharacterLoaded(Ref<Animator> animator, Character character) {
    // No cue in this class names GRUMBLER, so that animator is not kept.
    if (character != GRUMBLER) _cast[character] = animator;
}

void IntroTutorial::CannonLoaded(Ref<Animator> animator) {
    cannonAnimator = animator;
    Trigger(cannonAnimator, "Hide");
}

void IntroTutorial::BackgroundsLoaded(Ref<Animator> board) {
    boardAnimator = board;
    Trigger(boardAnimator, "Hide");
}

void IntroTutorial::TrajectoryDrawerLoaded() {
    trajectoryDrawer->inIntroSecuence = true;
    trajectoryDrawer->HideNoAnim();
}

void IntroTutorial::VessaShowBoard() {
    ShowBoard();
    HideMask();
    Board::PlaySound(&GameSounds::boardCreation);
}

void IntroTutorial::ShowBoard() {
    // Both VessaShowBoard and Skip lead here, and the benchmark is to be finished only once.
    if (std::exchange(_boardShown, true)) return;
    QualityBenchmark::Instance()->FinishBenchmark("Intro");
    Trigger(boardAnimator, "Show");
}

void IntroTutorial::VessaShowCannon() {
    // A second pass would start another Reveal, which would initialize the cannon and enter the
    // level again.
    if (std::exchange(_revealed, true)) return;
    Trigger(cannonAnimator, "Show");
    if (_scenery) Trigger(_scenery->Get<Animator>(), "Hide");
    StartRoutine(Reveal());
    Board::PlaySound(&GameSounds::cannonCreation);
}

void IntroTutorial::EndCharacterIntro() {
    VessaShowCannon();
    if (groundReflection) StartRoutine(RestoreGroundReflection());
    // With a tutorial selected, this method leaves the control as it is.
    if (SelectedTutorial() == Tutorials::NONE) Messenger::Broadcast(events::EnableControl, true);
}

Routine IntroTutorial::Reveal() {
    // A skip can come before the level has loaded.
    co_await Until([this] { return static_cast<bool>(level); });
    const bool crossFade = SelectedTutorial() == Tutorials::INTRO;
    // Without a cross-fade the tween changes nothing but still takes its time, so the steps below
    // wait for the cannon to appear either way.
    co_await Tween(cannonShow, [this, crossFade](float t) {
        if (!crossFade) return;
        boardBackground->SetAlpha(t);
        boardBackgroundIntro->SetAlpha(1 - t);
    });
    if (crossFade) boardBackgroundIntro->Object()->SetActive(false);

    trajectoryDrawer->ShowTrajectory();
    trajectoryDrawer->inIntroSecuence = false;
    cannon->Get<Cannon>()->Initialize(cannonNumBalls, cannonStartingPowerUps);
    GameController::instance->EnterAnimation(level);
    if (cannonAnimator) {
        // Carries the animation on by the whole length of the show before the animator is switched
        // off, as the cannon would otherwise freeze in the pose it had reached.
        cannonAnimator->Advance(cannonShow);
        cannonAnimator->SetEnabled(false);
    }
    co_await FadeInCounters();
}

Routine IntroTutorial::FadeInCounters() {
    const Ref<Label> goal = goalContainer->Get<GoalContainer>()->singleText;
    const Ref<WorldText> balls = ballsLeft->Get<WorldText>();
    goalContainer->SetActive(true);
    ballsLeft->SetActive(true);
    // Writes the whole colour, not just the alpha, so both counters end up white whatever they
    // were before.
    co_await Tween(cannonShow, [goal, balls](float t) { goal->color = balls->color = Color::White().WithAlpha(t); });
}

void IntroTutorial::HideBandsAndRestoreCamera() {
    if (Framing() != Zoom::None) SubtitlesController::instance->StopSubtitles(CLOSE_UP_LINES_FADE);
    // The counterpart of OnStart and StageFirstLevel: cinema mode brought in the bands and moved
    // the camera, while without it the skip button was shown.
    if (enableCinemaMode) {
        bands->HideBands();
        presentationCameraUtil->RestoreCamera();
    } else {
        Switch(skipIntroButton, false);
    }
    PowerUpButton::buttonsDeactivated() = false;
    After(INTERFACE_DELAY, [this] { DelayedActivation(); });
}

void IntroTutorial::DelayedActivation() {
    for (const Ref<SceneObject>& part : {scoreContainer, powerups, settings}) Switch(part, true);
    // OnLevelLoaded schedules no end for the creatures' intro, unlike the timed ones, so it ends
    // here.
    if (IsFirstCreatureLevel()) EndCharacterIntro();
}

void IntroTutorial::HideMask() {
    if (cinematicUtil) cinematicUtil->HideMask();
}

void IntroTutorial::Skip() {
    // A second press would count as another skip in the analytics and bring the interface back
    // twice.
    if (std::exchange(skipButtonClicked, true)) return;
    // Set before the cues below: leaving a state fires the events that are due, and the flag has
    // to silence the intro behaviours by then.
    IntroAnimationEvents::skipIntro() = true;
    SubtitlesController::instance->StopIntroSubtitles();
    if (const Ref<SoundManager> hub = SoundManager::Instance()) hub->StopVO();

    if (SelectedTutorial() == Tutorials::INTRO) {
        Cue({VESSA, LIRRA}, "SkipIntro");
        // Called directly, without the creation sound that VessaShowBoard adds; the mask is hidden
        // further down for every intro.
        ShowBoard();
        VessaShowCannon();
    } else {
        // The reveal would ignore a later call from the timer, but the ground reflection would
        // step back a second time.
        CancelScheduled("EndCharacterIntro");
        // Names more characters than any single intro uses, since Trigger passes over those
        // without an animator.
        Cue({VESSA, HARROWIN, PUMBO, MUSKEL}, "SkipIntro");
        // The creatures' intro still ends with the return of the buttons.
        if (SelectedTutorial() != Tutorials::FLURRIKS) EndCharacterIntro();
        Messenger::Broadcast(events::SkipIntro);
    }
    HideBandsAndRestoreCamera();
    HideMask();
    const int index = Level::Instance()->SelectedLevel().AnalyticsCodifiedIndex();
    AnalyticsManager::Instance()->GameAction("animation", "skip", "intro", "", index, "");
}

}  // namespace glint
