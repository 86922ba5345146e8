// Firing. Aiming and the closing sweep are in the files beside this one.
#include "flight/cannon/cannon.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/host/application.h"
#include "engine/physics/body.h"
#include "engine/render/lens_flare.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/scoring/score_manager.h"
#include "tutorials/intro_tutorial.h"

namespace glint {
namespace {

constexpr float FLARE_FADE_SECONDS = 1;
constexpr float DUMMY_FORCE = 500;
constexpr float HURRIED_PLAYBACK = 6;

}  // namespace

void Cannon::Describe(TypeBuilder<Cannon>& type) {
    type.Required("rotator", &Cannon::rotator)
        .Required("spawner", &Cannon::spawner)
        .Required("drawer", &Cannon::drawer)
        .Required("pool", &Cannon::pool)
        .Field("introTutorial", &Cannon::introTutorial)
        .Required("superAimFlare", &Cannon::superAimFlare)
        .Field("superAimFlareBrightness", &Cannon::superAimFlareBrightness)
        .Required("shootParticle", &Cannon::shootParticle)
        .Required("dummyBall", &Cannon::dummyBall)
        .Required("dummyShootParticle", &Cannon::dummyShootParticle)
        .Field("fired", &Cannon::fired)
        .Field("shootDelay", &Cannon::shootDelay)
        .Field("defaultSimulatedBounces", &Cannon::defaultSimulatedBounces)
        .Field("lineRefreshPeriod", &Cannon::lineRefreshPeriod)
        .Field("ballShootingAnimDuration", &Cannon::ballShootingAnimDuration)
        .Field("shotallAcceleration", &Cannon::shotallAcceleration)
        .Field("maxBallsWithoutCollect", &Cannon::maxBallsWithoutCollect)
        .Field("startShootingAnimDuration", &Cannon::startShootingAnimDuration)
        .Field("endAnimCurve", &Cannon::endAnimCurve)
        .Field("sensitivityMultiplier", &Cannon::sensitivityMultiplier)
        .Field("sensitivityCurve", &Cannon::sensitivityCurve)
        .Field("initialDragCurve", &Cannon::initialDragCurve)
        .Field("screenSizeMultiplierCurve", &Cannon::screenSizeMultiplierCurve)
        .Field("useDynamicPrecision", &Cannon::useDynamicPrecision)
        .Field("superAimReinforcing", &Cannon::superAimReinforcing)
        .Field("accelerationSmoothingThreshold", &Cannon::accelerationSmoothingThreshold)
        .Field("timeSmoothingThreshold", &Cannon::timeSmoothingThreshold)
        .Field("initialDragThreshold", &Cannon::initialDragThreshold)
        .Field("initialDragDuration", &Cannon::initialDragDuration)
        .Field("zoomingGlassFactor", &Cannon::zoomingGlassFactor)
        .Field("frames", &Cannon::frames);
}
GLINT_COMPONENT(Cannon);

// Returned by reference, so callers can change it. OnStart copies the value into the cannon and
// the drawer, and a later change does not by itself reach those copies.
float& Cannon::FIREPOWER() {
    struct FirePower {
        float value = 11.01391f;
    };
    return World::Service<FirePower>().value;
}

// Boosters without a ball of their own, and none itself, give NORMAL; Initialize relies on this
// when there are no starting boosters.
BallType Cannon::GetBallType(Booster booster) {
    switch (booster) {
        case Booster::growingBall: return BallType::GROWING;
        case Booster::fireBall: return BallType::FIRE;
        case Booster::doubleBall: return BallType::DOUBLE_BALL;
        case Booster::scoreMultBall: return BallType::SCORE_MULTIPLIER;
        case Booster::shockWaveBall: return BallType::SHOCKWAVE;
        case Booster::gummyBall: return BallType::GUMMY;
        default: return BallType::NORMAL;
    }
}

void Cannon::OnStart() {
    Messenger::AddListener(events::FingerMoved, this, &Cannon::OnFingerMoved);
    Messenger::AddListener(events::BallDied, this, &Cannon::OnBallDied);
    Messenger::AddListener(events::PowerUpSelected, this, &Cannon::OnPowerUpSelected);
    Messenger::AddListener(events::CannonLoseFocus, this, &Cannon::OnCannonLoseFocus);
    // The drawer gets the same speed that Fire launches with, so that the drawn path fits the
    // shot.
    drawer->maxVelocity = _currentFirePower = FIREPOWER();
    verticalControl = AppConfig::Instance()->VerticalControl;
    // The curve is read by screen width in inches: 1080 pixels at 360 dots per inch evaluate it at
    // 3.
    screenSizeMultiplier = screenSizeMultiplierCurve.Evaluate(Screen::Width() / Screen::Dpi());

    const QualityLevel quality = Board::Quality();
    // A longer period means fewer redraws on weak devices: 0.02 becomes 0.03 on LOW and 0.04 on
    // LOWEST.
    if (quality == QualityLevel::LOW) lineRefreshPeriod *= 1.5f;
    if (quality == QualityLevel::LOWEST) lineRefreshPeriod *= 2;

    // The animator stays enabled only for the character intro, which the lowest quality skips.
    if (quality != QualityLevel::LOWEST && introTutorial && IntroTutorial::IsCharacterIntro()) {
        introTutorial->CannonLoaded(Get<Animator>());
    } else {
        Get<Animator>()->SetEnabled(false);
    }
}

void Cannon::Initialize(int numBalls, const std::vector<Booster>& startingPowerUps) {
    pool->Initialize(numBalls, startingPowerUps);
    // The kind comes from the booster list rather than the queue, which the pool fills over time.
    // It is set before the first line is drawn.
    drawer->ChangeConfig(GetBallType(startingPowerUps.empty() ? Booster::none : startingPowerUps.front()));
    drawer->DrawLong(GetDrawLongData());
}

void Cannon::AddBall() { pool->AddBall(BallType::NORMAL); }
int Cannon::RemainingBalls() const { return pool->RemainingBalls(); }
// Fire switches the line off; the death of a ball brings it back, provided that another one is
// waiting.
void Cannon::OnBallDied(Ref<Ball>, bool) { _drawLine = RemainingBalls() > 0; }
void Cannon::SetFlare(bool shown) { superAimFlare->Object()->SetActive(shown); }

void Cannon::OnPowerUpSelected(PowerUpType powerUp) {
    if (powerUp != PowerUpType::SUPER_AIM) return;
    drawer->superAim = true;
    drawer->DrawLong(GetDrawLongData());
    // A fade still running from the last super aim would go on lowering the brightness that is set
    // next.
    StopRoutines("FadeFlare");
    superAimFlare->brightness = superAimFlareBrightness;
}

void Cannon::DisarmSuperAim() {
    // The exchange makes this harmless after an ordinary shot: the fade starts only if super aim
    // was really armed.
    if (std::exchange(drawer->superAim, false)) StartRoutine(FadeFlare(FLARE_FADE_SECONDS), "FadeFlare");
}

// The unit vector from the pivot through the muzzle, so turning the rotator is all that aiming
// needs. Scaled by the fire power, it serves both the preview and the launch.
Vec3 Cannon::FiringAxis() const { return Normalized(spawner->Position() - rotator->Position()); }
Vec3 Cannon::GetDrawLongData() const { return FiringAxis() * _currentFirePower; }

// Refuses during a drag, a lock, the closing sweep or the delay after the last shot. The delay is
// counted in real time and starts only when the pool gives a ball, so a refused attempt costs
// nothing. ShootBall makes none of these checks.
bool Cannon::Shoot() {
    if (_dragging || locked || shootingAllLoad || Time::PreciseReal() - lastShootTime < shootDelay) return false;
    if (!ShootBall()) return false;
    lastShootTime = Time::PreciseReal();
    return true;
}

// True means that a ball has left the queue, not that it has been launched: Fire runs when the
// pool has carried it to the barrel, and takes the aim as it is then.
bool Cannon::ShootBall() {
    // The sweep may be over by the time that its last ball reaches the barrel.
    return pool->GetBall([this, swept = shootingAllLoad](Ref<SceneObject> ballObject) { Fire(ballObject, swept); });
}

void Cannon::Fire(Ref<SceneObject> ballObject, bool swept) {
    const bool superAim = drawer->superAim;
    // Read before DisarmSuperAim below clears the flag, so the shot that uses up super aim still
    // gets its longer simulation.
    const int bounces = superAim && drawer->simulateMoveIfSuperAim ? drawer->superAimSteps : defaultSimulatedBounces;
    ballObject->Get<Ball>()->Launch(spawner->Position2D(), GetDrawLongData(), bounces);
    ShowShot(shootParticle);

    // A ball of the sweep earns points and sends neither event, so listeners to BallShot do not
    // hear of it. It also leaves the line as it is.
    if (!swept) {
        Messenger::Broadcast(events::BallShot, ballObject);
        Messenger::Broadcast(events::BallInScene, ballObject);
        _drawLine = false;
        drawer->Hide(RemainingBalls() > 0);
    } else if (GameController::instance) {
        GameController::instance->scoreManager->AddScore(ScoreManager::Points("misc", "shootAllScore"));
    }

    DisarmSuperAim();
    // GetBall has already removed the fired ball, so the first one here is the next to go. With an
    // empty queue the drawer keeps its last settings.
    if (const Ref<Ball> next = pool->GetFirstBall()) drawer->ChangeConfig(next->type);
}

// Shared by real and dummy shots, so listeners to fired hear both. The effect is a child of the
// spawner and turns with the barrel.
void Cannon::ShowShot(const Template& muzzleEffect) {
    Instantiate(muzzleEffect, spawner)->SetLocalEuler({90, 0, 0});
    Board::PlaySound(&GameSounds::cannonShoots);
    fired.Emit();
}

Routine Cannon::FadeFlare(float duration) {
    return Tween(duration, [this](float t) { superAimFlare->brightness = superAimFlareBrightness * (1 - t); });
}

// Goes round the pool, so it uses up no waiting ball, starts no shot delay and sends no BallShot.
// The dummy is pushed by a force instead of Launch, and is kept in a list until
// StopDummyBallsIntroTutorial destroys it.
void Cannon::ShootDummyBall() {
    const Ref<SceneObject> dummy = _dummyBalls.emplace_back(Instantiate(dummyBall, spawner->Position()));
    dummy->Child(0)->SetActive(true);
    dummy->Get<Body>()->AddForce(FiringAxis() * DUMMY_FORCE);
    ShowShot(dummyShootParticle);
    drawer->DisableDrawerRenderer();
}

void Cannon::StopDummyBallsIntroTutorial() {
    // The list is emptied as it is read, so a second call finds nothing left to destroy.
    for (const Ref<SceneObject>& dummy : std::exchange(_dummyBalls, {})) Destroy(dummy);
}

Routine Cannon::FadeSprite(Ref<SpriteRenderer> sprite, float target, float time) {
    // Without a sprite the routine still takes one frame, so whoever awaits it is resumed later
    // and not at once.
    if (!sprite) {
        co_await NextFrame();
        co_return;
    }
    const float start = sprite->color.a;
    co_await Tween(time, [&](float t) {
        // Checked at each step, since the sprite can be destroyed while the fade is running.
        if (sprite) sprite->SetAlpha(Lerp(start, target, t));
    });
}

// Reaches the child systems too. Switched off, they emit nothing more, and the particles still
// alive run out at six times the speed; switching on sets the speed to 1, whatever it was before.
void Cannon::SetEmission(Ref<ParticleSystem> particles, bool on) {
    for (const Ref<ParticleSystem>& system : particles->Object()->GetAllInChildren<ParticleSystem>()) {
        system->emitting = on;
        system->playbackSpeed = on ? 1 : HURRIED_PLAYBACK;
    }
}

}  // namespace glint
