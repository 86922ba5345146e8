// The closing sweep: when a level is won, the cannon fans its spare balls across the board.
#include "core/bus/messenger.h"
#include "elements/board.h"
#include "engine/animation/tween.h"
#include "engine/scene/time.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/scoring/score_manager.h"

namespace glint {
namespace {

constexpr float HURRY = 0.6f;
constexpr float SECONDS_PER_BOOSTER = 0.25f;
constexpr float SECONDS_TO_ENTER_RANGE = 1;
/// The turns that take the base durations of the swing and of the sweep.
constexpr float SWING_DEGREES = 80, SWEEP_DEGREES = 180;
/// The sweep eases out for ever, so it counts as over this close to its end.
constexpr float CLOSE_ENOUGH = 4;
constexpr float SECONDS_BETWEEN_LAST_SHOTS = 0.1f;

void AwardBoosterBonus(const Ball& ball, const TrajectoryDrawer& drawer) {
    if (!GameController::instance) return;
    ScoreManager& scores = *GameController::instance->scoreManager;
    const int bonus = ScoreManager::Points("misc", "remainingBoosterBonus");
    scores.AddScore(bonus);
    if (Board::Quality() < QualityLevel::MEDIUM) return;

    const auto config = std::ranges::find(drawer.drawerConfigs, ball.type, &DrawerConfig::ballType);
    const auto tint = config != drawer.drawerConfigs.end() ? std::optional(config->tintColor) : std::nullopt;
    scores.ShowScore(ball.Object()->Position(), bonus, false, false, tint, true);
}

}  // namespace

// The flag goes up before the routine starts and comes down at its end, so a second call during
// the sweep changes nothing.
void Cannon::ShootAll() {
    if (shootingAllLoad || RemainingBalls() == 0) return;
    shootingAllLoad = true;
    StartRoutine(Sweep());
}

// FireTowards reads the factor in each frame, so a call takes hold in the middle of the sweep.
// Calls multiply: two of them leave 0.36 of the sweep time.
void Cannon::AccelerateShootAll() { shootAllSpeedModifier *= HURRY; }

Routine Cannon::Sweep() {
    pool->shootingAllLoad = true;
    co_await CashInBoosters();
    // From here on a drag would pull against TurnTo. While the boosters are being cashed in, drags
    // are still heard.
    Messenger::RemoveListener(events::FingerMoved, this, &Cannon::OnFingerMoved);
    co_await EnterSweepRange();

    // Starting from the nearer side leaves the longer way to fan across. With the default limit of
    // 5, eight balls at 60 degrees first swing back to 1 and then sweep to 179, while three go
    // straight from 60 to 179.
    const bool rightwards = Angle() < 90;
    if (RemainingBalls() > maxBallsWithoutCollect) co_await SwingTo(rightwards ? MIN_ANGLE : MAX_ANGLE);
    co_await FireTowards(rightwards ? MAX_ANGLE : MIN_ANGLE);
    shootingAllLoad = false;
}

Routine Cannon::CashInBoosters() {
    Beat boosters(SECONDS_PER_BOOSTER);
    for (int i = 0; i < RemainingBalls(); ++i) {
        const Ref<Ball> ball = pool->GetBalls()[i]->Get<Ball>();
        // Normal balls are passed over within the frame; only a booster costs a wait.
        if (ball->type == BallType::NORMAL) continue;
        AwardBoosterBonus(*ball, *drawer);
        pool->ReplaceBall(ball->Object(), Instantiate(ball->normalBallPrefab));
        co_await boosters.Next();
    }
}

Routine Cannon::EnterSweepRange() {
    const float inRange = std::clamp(Angle(), MIN_ANGLE, MAX_ANGLE);
    // The player may leave the barrel between -5 and 185, outside the sweep's range. From 185 it
    // takes six frames of one degree to reach 179.
    if (inRange == Angle()) co_return;
    for (float time = 0; time < SECONDS_TO_ENTER_RANGE; time += Time::Delta()) {
        TurnTo(MoveTowards(Angle(), inRange, 1));
        co_await NextFrame();
    }
}

Routine Cannon::SwingTo(float end) {
    const float start = Angle();
    // The lambda copies its values because the tween outlives this call. By default, going from 60
    // degrees to 1 takes 0.5 * 59 / 80, about 0.37 seconds.
    return Tween(
        startShootingAnimDuration * std::abs(end - start) / SWING_DEGREES,
        [this, start, end](float eased) { TurnTo(Lerp(start, end, eased)); }, endAnimCurve);
}

Routine Cannon::FireTowards(float end) {
    const int shots = RemainingBalls();
    const float start = Angle(), span = std::abs(end - start);
    // A single ball goes off halfway. Four balls over 178 degrees are due at 0, 44.5, 89 and
    // 133.5, so the first leaves before the barrel moves.
    const auto dueAt = [&](int shot) { return shots == 1 ? span / 2 : span / shots * shot; };
    const float sweepTime = ballShootingAnimDuration * span / SWEEP_DEGREES;
    shootAllSpeedModifier = shotallAcceleration.Evaluate(shots);
    _currentFirePower = FIREPOWER();

    int taken = 0;
    for (float angle = start, speed = 0; std::abs(end - angle) > CLOSE_ENOUGH;) {
        if (taken < shots && std::abs(angle - start) >= dueAt(taken)) {
            ShootBall();
            ++taken;
        }
        angle = SmoothDamp(angle, end, speed, sweepTime * shootAllSpeedModifier, Time::Delta());
        TurnTo(angle);
        co_await NextFrame();
    }
    // The loop above fires at most one ball a frame and stops 4 degrees short, so some may be
    // left. Of 60 balls over 178 degrees, the last is due at about 175, past the stop at 174.
    for (Beat lastShots(SECONDS_BETWEEN_LAST_SHOTS); taken < shots; ++taken) {
        ShootBall();
        co_await lastShots.Next();
    }
}

}  // namespace glint
