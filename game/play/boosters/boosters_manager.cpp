/*
 * Applies the boosters to the game: a second ball, a new kind of ball, a higher score multiplier
 * or a blast, and supplies the angles and particles that go with a hit. Each of the four effects
 * adds one to the controller's count of used boosters, even if the ball ends up with the kind it
 * had. Without a controller, the count and the multiplier are left out and the rest still happens.
 */
#include "play/boosters/boosters_manager.h"

#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "flight/balls/booster_ball.h"
#include "play/boosters/bomb.h"
#include "play/controller/game_controller.h"
#include "play/scoring/score_manager.h"
#include "tutorials/visuals/rotable_particles.h"
#include "ui/screen/score_container.h"

namespace glint::BoostersManager {
namespace {

using enum BallType;

constexpr float EFFECT_SECONDS = 5;
constexpr float SHOCK_WAVE_FUSE = 0.5f;

void CountUse() {
    if (GameController::instance) ++GameController::instance->usedBoosters;
}

BallType Combine(BallType present, BallType given) {
    const auto are = [&](BallType a, BallType b) {
        return (present == a && given == b) || (present == b && given == a);
    };
    // The order does not matter for a pair: fire on a growing ball and growth on a fire ball both
    // give GROWING_FIRE. Without a pair, the given kind wins.
    return are(GROWING, FIRE) ? GROWING_FIRE : are(GROWING, SCORE_MULTIPLIER) ? GROWING_SCORE : given;
}

}  // namespace

void DoubleBall(Ref<Ball> ball, Vec2 position, Vec2 direction) {
    ball->DuplicateBall(position, direction);
    CountUse();
}

void ModifyBall(Ref<Ball> ball, BallType type) {
    if (const Ref<BoosterBall> booster = ball.As<BoosterBall>()) booster->SetUsed();
    // A GROWING_FIRE ball keeps its kind whatever it is given, while a GROWING_SCORE ball ignores
    // only further growth.
    const bool hasItAlready = ball->type == GROWING_FIRE || (ball->type == GROWING_SCORE && type == GROWING);
    if (!hasItAlready) ball->SetBallType(Combine(ball->type, type));
    CountUse();
}

void ScoreMultiply(const Vec3& position, Ref<Ball> ball, BallType newType) {
    if (const Ref<GameController> controller = GameController::instance) {
        const int increase = ScoreManager::Points("misc", "multiplierIncrease");
        // The multiplier starts at 1, so the first increase is one smaller to land on the
        // configured value: with an increase of 5 it goes from 1 to 5, then to 10. An increase of
        // 1 is added whole, or the first use would change nothing.
        controller->IncreaseMultiplier(controller->scoreMultiplier == 1 && increase > 1 ? increase - 1 : increase);
        controller->scoreManager->scoreContainer->OnMultiplierChanged(position);
    }
    Board::PlaySound(&GameSounds::scoreMultiplierEffect);
    CountUse();
    // A booster ball is set even when its kind already matches.
    if (ball && (ball->type != newType || ball.As<BoosterBall>())) ball->SetBallType(newType);
}

void Shockwave(Ref<Ball> ball, const Template& bombPrefab, const Vec3& position) {
    const Ref<Bomb> bomb = Instantiate(bombPrefab, position)->Get<Bomb>();
    // The ball goes in before the fuse is lit, since Explode passes it on to what it hits.
    bomb->ball = ball;
    bomb->ExplodeDelayed(SHOCK_WAVE_FUSE);
    CountUse();
}

Quat CalculateHitRotation(const Vec3& movingObjectPosition, const Vec3& hitObjectPosition) {
    return LookRotation(Normalized(movingObjectPosition - hitObjectPosition), {0, 0, -1});
}

float CalculateHitAngle(const Vec3& movingObjectPosition, const Vec3& hitObjectPosition) {
    // Repeat gives 0 up to but not including 360, so the result runs from just above 0 to 360. A
    // heading of 0, to the right, becomes -90, then 270, and comes out as 90.
    return 360 - Repeat(Heading(movingObjectPosition - hitObjectPosition) - 90, 360);
}

void ShowDeathParticles(const Template& deathParticles, const Template& hitParticles, const Vec3& boosterPosition,
                        const Vec3& hitPosition, const Quat& rotation, float angle) {
    const Ref<SceneObject> death = Instantiate(deathParticles, boosterPosition, rotation);
    if (const Ref<RotableParticles> rotable = death->Get<RotableParticles>()) rotable->Rotate(angle);
    // Both effects remove themselves after EFFECT_SECONDS, so the caller has nothing to clean up.
    Destroy(death, EFFECT_SECONDS);
    Destroy(Instantiate(hitParticles, hitPosition), EFFECT_SECONDS);
}

}  // namespace glint::BoostersManager
