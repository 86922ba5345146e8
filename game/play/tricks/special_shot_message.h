/// A trick shot's sign: it pops up where the trick was made, gives its points, and flies into a waiting ball.
#pragma once

#include <functional>
#include <optional>

#include "core/kinds.h"
#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

class Animator;
class Ball;
class ParticleSystem;
class TileToBooster;
class WorldText;

/// How all signs move. The curves run from 0 to 1; the "close" ones are for the flight to the ball.
class SpecialShotsMessageConfig final : public Component {
public:
    static constexpr float EFFECT_SPEED = 2.5f, SCALE_FACTOR = 2, TIME_IN_CENTER = 0.5f;

    /// Units a second, on the way to its place of rest.
    float effectSpeed = EFFECT_SPEED;
    float scaleFactor = SCALE_FACTOR;
    /// Seconds of rest.
    float timeInCenter = TIME_IN_CENTER;
    Curve moveCurve, scaleCurve, closeMoveCurve, closeScaleCurve;
    Vec3 vectorAllOne{1};

    static void Describe(TypeBuilder<SpecialShotsMessageConfig>& type);

    /// Brings back the three default numbers.
    void Reset();
};

class SpecialShotMessage final : public Component {
public:
    /// From where it appears to where it rests; near the top of the screen it goes the other way.
    Vec3 safeOffset;
    Ref<Animator> signAnimator;
    Ref<WorldText> pointsText;
    Ref<ParticleSystem> movingParticles, movingParticlesHead, arriveToSafeOffsetParticles;
    /// Left at the place of the trick.
    Ref<ParticleSystem> hitParticles;
    /// It carries on through the final bounce's zoom.
    bool onlyUpdateScore = false;

    static void Describe(TypeBuilder<SpecialShotMessage>& type);

    /// With `board` the sign appears inside that and rests where all of it stays inside, on its way there and as it
    /// dips to leave.
    void ShowMessage(Ref<TileToBooster> manager, Ref<SpecialShotsMessageConfig> messagesConfig, Booster reward,
                     int points, std::optional<Bounds> board = {});

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFinalBounceEffectZoomIn();

    Routine Perform();
    Routine Appear();
    Routine FlyToBall();
    /// Calls `step` each frame with the progress, last with 1, and stands still while the physics is paused.
    Routine Animate(float seconds, std::function<void(float)> step) const;
    void GivePoints();
    void SetSize(float share) const;
    void SetTrail(bool on) const;
    /// What the sign shows at its full size, as its words pop up, where it stands now.
    Bounds Reach();
    /// Moves the place of rest as little as keeps the sign inside `board` there and in its dip.
    void KeepWithin(const Bounds& board);

    Ref<TileToBooster> tileToBoosterManager;
    Ref<SpecialShotsMessageConfig> config;
    Booster booster = Booster::none;
    int pointsEarned = 0;
    bool pointsGivenAlready = false;
    /// In the camera's space, so that it keeps its place on the screen.
    Vec3 startLocalPos, endLocalPos;
    bool physicsPaused = false;
    /// Reserved, and not yet converted.
    Ref<Ball> _candidate;
};

}  // namespace glint
