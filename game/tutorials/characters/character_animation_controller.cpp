/*
 * Turns game events into animator triggers and states, and plays the sounds that go with them.
 * OnCreate finds the animator, then OnStart passes on the idle settings and subscribes to wins,
 * losses, time scale changes and trick shots. Several characters can hear the same trick, so they
 * settle who answers through one shared CongratulationTurn. Trigger, Play and SetSpeed do nothing
 * without an animator, so their callers need not check for one.
 */
#include "tutorials/characters/character_animation_controller.h"

#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/host/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"
#include "flight/balls/ball.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/finale/final_bounce_effect.h"
#include "tutorials/events/random_idle.h"
#include "tutorials/intro_tutorial.h"

namespace glint {
namespace {

constexpr float WIN_DELAY = 0.2f;
constexpr float FOOTSTEP_VOLUME = 0.4f;
constexpr float CLAP_VOLUME = 0.5f;
constexpr float CLAP_UNEVENNESS = 0.05f;

/// Shared by all characters, so that only one of them answers a trick shot.
struct CongratulationTurn {
    // Whose turn it is: Vessa's if true, the other characters' if false. Only a Vessa writes it,
    // so where there is none it keeps its false and the turn stays with the others.
    bool vessaCongrats = false;
    float timeStamp = 0;
};

bool IsZoomRunning() {
    const auto game = GameController::instance;
    return game && game->finalBounceEffect && game->finalBounceEffect->IsZooming();
}

}  // namespace

void CharacterAnimationController::Describe(TypeBuilder<CharacterAnimationController>& type) {
    using Self = CharacterAnimationController;
    type.Extends<Speaker>()
        .Field("character", &Self::character)
        .Field("idleStates", &Self::idleStates)
        .Field("idleVariationProbability", &Self::idleVariationProbability)
        .Field("nearBounceProbability", &Self::nearBounceProbability)
        .Field("minTimeBetweenBounce", &Self::minTimeBetweenBounce)
        .Field("congratsStates", &Self::congratsStates)
        .Field("minTimeBetweenCongratulations", &Self::minTimeBetweenCongratulations)
        .Field("clapClips", &Self::clapClips)
        .Field("clapSpeed", &Self::clapSpeed)
        .Method("PlayFootstep", &Self::PlayFootstep)
        .Method("StartClapSound", &Self::StartClapSound)
        .Method("StopClapSound", &Self::StopClapSound)
        .Method("SetSpeed", &Self::SetSpeed)
        .Method("FinishingPresentation", &Self::FinishingPresentation);
}

void CharacterAnimationController::OnCreate() { _animator = Get<Animator>(); }

void CharacterAnimationController::OnStart() {
    if (!_animator) {
        Log::Warning("_animator is null");
    } else if (auto* idle = _animator->GetBehaviour<RandomIdle>()) {
        idle->idleStates = idleStates;
        idle->variationProbability = idleVariationProbability;
    }
    // A negative count would turn into a huge size, hence the lower bound of 0.
    congrats.assign(std::max(congratsStates, 0), false);

    Messenger::AddListener(events::GameWon, this, &CharacterAnimationController::OnGameWon);
    Messenger::AddListener(events::GameLost, this, &CharacterAnimationController::OnGameLost);
    Messenger::AddListener(events::TimeScaleUpdated, this, &CharacterAnimationController::OnTimeScaleUpdated);
    for (const auto& trick : {events::ColorDash, events::SuperSlide}) {
        Messenger::AddListener(trick, this, &CharacterAnimationController::OnTrickShot);
    }
    for (const auto& trick : {events::WallToWall, events::RimshotMaster, events::CrackTheCeiling, events::BouncyBall,
                              events::ScoreMultiplier}) {
        Messenger::AddListener(trick, this, [this](Ref<Ball>, int, int) { OnTrickShot(); });
    }
    OnTimeScaleUpdated();

    if (const auto manager = Scenes::FindWithTag("TutorialManager")) introTutorial = manager->Get<IntroTutorial>();
}

bool CharacterAnimationController::IsLevelWon() {
    return GameController::instance && GameController::instance->GameWon;
}

Tutorials CharacterAnimationController::LevelTutorial() {
    const Level& catalogue = *Level::Instance();
    return catalogue.GetTutorialByLevel(catalogue.selectedLevelIndex.CodifiedIndex());
}

void CharacterAnimationController::LoadController(std::string_view name) {
    if (!_animator) return;
    _animator->SetController(Resources::Load<AnimatorController>(fmt::format("OnDemand/Controllers/{}", name)));
}

void CharacterAnimationController::Trigger(std::string_view trigger) {
    if (_animator) _animator->SetTrigger(trigger);
}

void CharacterAnimationController::Play(const std::string& state) {
    if (_animator) _animator->Play(state);
}

void CharacterAnimationController::SetSpeed(float speed) {
    if (_animator) _animator->speed = speed;
}

// At a scale of 0.25 the animator runs at speed 4, which cancels the slowdown. At 0 it keeps its
// last speed.
void CharacterAnimationController::OnTimeScaleUpdated() {
    // No speed makes up for time standing still.
    if (Time::Scale() > 0) SetSpeed(1 / Time::Scale());
}

// The flag is read after the delay, so a tension win called earlier or within those 0.2 s
// suppresses the ordinary one. Nothing here clears the flag again.
void CharacterAnimationController::DoWin() {
    After(WIN_DELAY, [this] {
        if (!_tensionWin) Trigger("Win");
    });
}

void CharacterAnimationController::DoTensionWin() {
    _tensionWin = true;
    Trigger("TensionWin");
}

void CharacterAnimationController::OnGameLost(int, float) { Trigger("Lose"); }

void CharacterAnimationController::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Ball> ball = other->Get<Ball>();
    if (!ball || ball->HasEnded() || IsLevelWon() || IsZoomRunning()) return;
    // A draw of 0.25 passes a probability of 0.3, and a probability of 0 lets nothing pass. A
    // failed draw leaves the time stamp alone, so it does not hold back the next ball.
    if (Random::Cosmetic().Value() >= nearBounceProbability) return;
    if (Time::Now() - _bounceTimeStamp <= minTimeBetweenBounce) return;
    Trigger("NearBounce");
    _bounceTimeStamp = Time::Now();
}

void CharacterAnimationController::OnTrickShot() {
    auto& turn = World::Service<CongratulationTurn>();
    const bool isVessa = character == Character::VESSA;
    // The toss comes before the checks below, so it is made for each trick that Vessa hears, even
    // during a zoom. A character that hears the trick before her goes by the previous toss.
    if (isVessa) turn.vessaCongrats = Random::Cosmetic().Range(0, 2) == 0;
    if (IsZoomRunning() || turn.vessaCongrats != isVessa) return;
    // Equality returns as well, so two characters cannot both answer at the same instant, even
    // with a minimum of 0.
    if (Time::Now() - turn.timeStamp <= minTimeBetweenCongratulations) return;
    Congratulate();
    turn.timeStamp = Time::Now();
}

void CharacterAnimationController::Congratulate() {
    if (!_animator) return Log::Warning("CharacterAnimationController: _animator is null");
    if (congrats.empty()) return;
    // With three states, a pick of 1 plays Congrats2. A state already used is not drawn again, so
    // cheers grow rarer as the level goes on.
    const int pick = Random::Cosmetic().Range(0, static_cast<int>(congrats.size()));
    if (congrats[pick]) return;
    congrats[pick] = true;
    Play(fmt::format("Congrats{}", pick + 1));
}

void CharacterAnimationController::Utter(const ClipPtr& clip, float volume) {
    if (const auto sound = SoundManager::Instance()) sound->PlayVO(character, clip, true, volume);
}

void CharacterAnimationController::PlayFootstep(int index) {
    PlaySound(fmt::format("Footstep_{}", index), FOOTSTEP_VOLUME);
}

void CharacterAnimationController::StartClapSound() {
    // A second loop would overwrite the handle and leave no way to stop the first. With a count of
    // 0, Clap would take a remainder by zero.
    if (!_clapLoop.IsRunning() && clapClips > 0) _clapLoop = StartRoutine(Clap());
}

Routine CharacterAnimationController::Clap() {
    RandomStream& random = Random::Cosmetic();
    // The step is at least 1 and less than clapClips, so with two or more clips none is heard
    // twice in a row: of four, clip 2 and a step of 3 give 5 % 4 = 1. The loop has no end of its
    // own and runs until StopClapSound.
    for (int clip = random.Range(0, clapClips);; clip = (clip + random.Range(1, clapClips)) % clapClips) {
        PlaySound(fmt::format("Clap_{}", clip + 1), CLAP_VOLUME);
        co_await Seconds(random.Range(clapSpeed - CLAP_UNEVENNESS, clapSpeed + CLAP_UNEVENNESS));
    }
}

void CharacterAnimationController::FinishingPresentation() {
    // OnStart looks this up on the object tagged TutorialManager, so it is null before then and in
    // scenes without that object.
    if (!introTutorial) return Log::Error("CharacterAnimationController: introTutorial is null");
    if (introTutorial->skipButtonClicked) return;
    introTutorial->HideBandsAndRestoreCamera();
    introTutorial->HideMask();
}

GLINT_COMPONENT(CharacterAnimationController);

}  // namespace glint
