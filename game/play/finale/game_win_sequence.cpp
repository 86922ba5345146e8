/*
 * Stages the win in steps, each leading to the next. Play marks the winning hit and schedules
 * StartAnimation, which freezes game time and shows the banner; the banner's events then restore
 * the time scale and launch the snowflakes. Lit snowflakes are counted until StartFinalParty runs.
 * _animated lets Play work once, and _waiting guards the party. Because the freeze would hold up
 * animators and particles too, their speeds are set again from the time scale on each
 * TimeScaleUpdated.
 */
#include "play/finale/game_win_sequence.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "core/quality/ondemand_constants.h"
#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "elements/snow/snowflake.h"
#include "engine/animation/animator.h"
#include "engine/host/log.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "tutorials/characters/vessa_animation_controller.h"

namespace glint {

namespace {

constexpr int SNOWFLAKE_COUNT = 5;
constexpr float FREEZE_DELAY = 0.3f;
/// Game seconds, which pass only once the freeze is over.
constexpr float VANTROP_SOUND_DELAY = 0.21f;
constexpr float HEROINE_CHEER_DELAY = 1.25f;
constexpr float TRAIL_FADE_TIME = 2;
constexpr float POP_TIME = 0.3f;

bool IsLowestQuality() { return AppConfig::Instance()->Quality == QualityLevel::LOWEST; }

bool IsOpeningLevel(const LevelData& level) {
    return level.number == 0 &&
           (level.branch == LevelIndex::MAIN_PATH || level.branch == LevelIndex::LEVEL_ZERO_BRANCH);
}

}  // namespace

// Schedule and the animation events refer to methods by these strings, so a rename has to reach
// the clips as well.
void GameWinSequence::Describe(TypeBuilder<GameWinSequence>& type) {
    using Self = GameWinSequence;
    type.Field("explosionParticles", &Self::explosionParticles)
        .Required("bonusIntroAnimator", &Self::bonusIntroAnimator)
        .Field("slowMotionTimeScale", &Self::slowMotionTimeScale)
        .Field("slowMotionChangeTime", &Self::slowMotionChangeTime)
        .Required("hitParticles", &Self::hitParticles)
        .Required("ballParticles", &Self::ballParticles)
        .Required("burstParticles", &Self::burstParticles)
        .Field("finalParty", &Self::finalParty)
        .Field("snowflakes", &Self::snowflakes)
        .Field("snowflakesRenderers", &Self::snowflakesRenderers)
        .Method("StartAnimation", &Self::StartAnimation)
        .Method("PlayVantropSound", &Self::PlayVantropSound)
        .Method("IlluminateHole", &Self::IlluminateHole)
        .Method("BurstSnowflake", &Self::BurstSnowflake)
        .Method("GameWinSequenceFinished", &Self::GameWinSequenceFinished);
}
GLINT_COMPONENT(GameWinSequence);

void GameWinSequence::OnCreate() {
    if (!IsLowestQuality()) return;
    const MaterialPtr plain = Resources::Load<Material>(OndemandConstants::MATERIAL_PATH + "Snowflake_Fade_Low");
    // One material is shared by all these renderers, so a change made to it would show on every
    // one of them.
    for (const Ref<Renderer>& renderer : snowflakesRenderers) renderer->SetSharedMaterial(plain);
}

void GameWinSequence::OnStart() {
    Messenger::AddListener(events::BallInTheHole, this, &GameWinSequence::OnBallInTheHole);
    Messenger::AddListener(events::TimeScaleUpdated, this, &GameWinSequence::UpdateAnimatorsAndParticlesSpeeds);
    _animator = Get<Animator>();
    // Kept inactive until StartAnimation, so that the banner does not show early.
    bonusIntroAnimator->Object()->SetActive(false);
}

void GameWinSequence::Play(Ref<SceneObject> winningElement, Ref<Ball> winningBall) {
    if (_animated) return;
    // From here on the fifth lit snowflake can set off the party.
    _animated = _waiting = true;
    Messenger::Broadcast(events::CannonLoseFocus, true);
    if (!IsLowestQuality()) MarkWinningHit(winningElement, winningBall);

    if (IsOpeningLevel(Level::Instance()->SelectedLevel())) {
        for (const Ref<Snowflake>& snowflake : snowflakes) {
            const auto collider = snowflake->Get<CircleCollider>();
            // The guard at the top also keeps the radius from doubling twice: 0.5 becomes 1, never
            // 2.
            collider->SetRadius(2 * collider->Radius());
        }
    }
    Schedule("StartAnimation", FREEZE_DELAY);
}

void GameWinSequence::MarkWinningHit(Ref<SceneObject> element, Ref<Ball> ball) {
    if (element) {
        // The burst spans the close-up, the return to full speed and the freeze, and keeps one pace through them all.
        const Ref<SceneObject> burst = Instantiate(hitParticles, element->Position());
        for (const auto& system : burst->GetAllInChildren<ParticleSystem>()) explosionParticles.push_back(system);
        // The close-up may already have slowed time, and waiting for the next TimeScaleUpdated
        // would leave the new systems crawling until then.
        UpdateAnimatorsAndParticlesSpeeds();
    }
    if (ball) {
        ballParticleInstance = Instantiate(ballParticles, ball->Object());
        // OnBallInTheHole goes by this mark to know whose trail to release.
        ball->lastBall = true;
    }
}

void GameWinSequence::StartAnimation() {
    StartRoutine(GameController::instance->ChangeTimeScale(slowMotionTimeScale, slowMotionChangeTime, 0));
    bonusIntroAnimator->Object()->SetActive(true);
    bonusIntroAnimator->Play("TumblerayPopUp");
    // At a scale of 0.001 these 0.21 game seconds would take 210 real ones, so in effect the sound
    // waits for RestoreTimeScale.
    Schedule("PlayVantropSound", VANTROP_SOUND_DELAY);
}

void GameWinSequence::PlayVantropSound() { Board::PlaySound(&GameSounds::vantropAppears); }

void GameWinSequence::UpdateAnimatorsAndParticlesSpeeds() {
    // Speed times scale gives 1: at a scale of 0.001 things play 1000 times faster, at 1 normally.
    // The scale must not be zero, so slowMotionTimeScale has to stay above it.
    const float realTimePace = 1 / Time::Scale();
    for (const Ref<ParticleSystem>& system : explosionParticles) {
        // A burst may be gone by now, and its entries are not taken out of the list.
        if (system) system->playbackSpeed = realTimePace;
    }
    bonusIntroAnimator->speed = _animator->speed = realTimePace;
}

void GameWinSequence::RestoreTimeScale() {
    StartRoutine(GameController::instance->RestoreTimeScale(slowMotionChangeTime, 0));
}

void GameWinSequence::LaunchSnowflakes() { _animator->Play("GameWin"); }

void GameWinSequence::IlluminateHole(int hole) {
    // Hole 1 is snowflake 0. A list shorter than five only brings a warning; with five entries, a
    // hole outside 1 to 5 makes at() throw.
    if (std::ssize(snowflakes) < SNOWFLAKE_COUNT) return Log::Warning("There is some snowflake reference null.");
    snowflakes.at(hole - 1)->IlluminateHole();
}

void GameWinSequence::GameWinSequenceFinished() { Messenger::Broadcast(events::GameWinSequenceFinished); }

void GameWinSequence::OnAllSnowFlakeLighted() {
    // The count is not reset, so it matches on 5, 10 and so on. A fifth light that comes while
    // _waiting is false is passed over, and the next chance is the tenth.
    if (++snowflakesLighted % SNOWFLAKE_COUNT == 0 && _waiting) StartFinalParty();
}

void GameWinSequence::StartFinalParty() {
    _animatingFinalPArty = true;
    // Cleared so that a tenth light does not start a second party, unless SetWaiting allows it
    // again.
    _waiting = false;
    for (const Ref<Snowflake>& snowflake : snowflakes) {
        snowflake->AllSnowflakesHit();
        // With the colliders off, later balls no longer touch the snowflakes while they fuse.
        snowflake->Get<CircleCollider>()->SetEnabled(false);
    }
    Board::PlaySound(&GameSounds::finalMagic);
    StartRoutine(GameController::instance->vessaController->DoPowerUp("Bonus", {}, 0, HEROINE_CHEER_DELAY));
    _animator->Play("SmallSnowflakesFusion");

    // Registered as optional, unlike the other templates, so it may be unset; the rest of the
    // party has been started by then.
    if (finalParty) {
        Instantiate(finalParty);
    } else {
        Log::Error("finalParty is null");
    }
}

void GameWinSequence::BurstSnowflakes() { _animator->Play("SmallSnowflakesBurst"); }

// Counts from 0, unlike IlluminateHole.
void GameWinSequence::BurstSnowflake(int index) { snowflakes.at(index)->Burst(); }

Routine GameWinSequence::AnimateBurstSnowflake(Ref<SceneObject> snowflake) {
    bool popped = false;
    for (float elapsed = 0; elapsed < POP_TIME; elapsed += Time::Delta()) {
        // Starts from the scale already reached, not the first one, so the shrinking compounds: at
        // 0.15 s the factor of 0.5 halves whatever width is left.
        snowflake->SetLocalScale(Lerp(snowflake->LocalScale(), Vec3(0, 1, 1), elapsed / POP_TIME));
        // The exchange returns the old flag, so the particles appear only once, on the first frame
        // past 0.15 s.
        if (elapsed > POP_TIME / 2 && !std::exchange(popped, true)) Instantiate(burstParticles, snowflake->Position());
        co_await NextFrame();
    }
}

void GameWinSequence::OnBallInTheHole(Ref<Hole>, Ref<Ball> ball) {
    if (!ball->lastBall || !ballParticleInstance) return;
    // Detached first, since a child would vanish with the ball. Emission then stops, and the
    // particles already out get two seconds to fade before the object goes.
    ballParticleInstance->SetParent(nullptr);
    for (const auto& system : ballParticleInstance->GetAllInChildren<ParticleSystem>()) system->emitting = false;
    Destroy(ballParticleInstance, TRAIL_FADE_TIME);
}

}  // namespace glint
