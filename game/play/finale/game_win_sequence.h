/// The celebration of a level won with balls to spare: the freeze, the banner and the five bonus snowflakes.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

class Animator;
class Ball;
class Hole;
class ParticleSystem;
class Renderer;
class Snowflake;

/// Its pace is set by animation events: the banner's call `RestoreTimeScale` and `LaunchSnowflakes`, and those of its
/// own animator `IlluminateHole`, `GameWinSequenceFinished` and `BurstSnowflake`.
class GameWinSequence final : public Component {
public:
    /// These keep their real-time pace through the freeze.
    std::vector<Ref<ParticleSystem>> explosionParticles;
    Ref<Animator> bonusIntroAnimator;
    float slowMotionTimeScale = 0.001f;
    float slowMotionChangeTime = 0.1f;
    Template hitParticles;
    Template ballParticles;
    Template burstParticles;
    Template finalParty;
    /// In the order of the holes.
    std::vector<Ref<Snowflake>> snowflakes;
    std::vector<Ref<Renderer>> snowflakesRenderers;

    static void Describe(TypeBuilder<GameWinSequence>& type);

    /// Only the first call does anything. Either argument may be none.
    void Play(Ref<SceneObject> winningElement, Ref<Ball> winningBall);
    bool AnimatingFinalParty() const { return _animatingFinalPArty; }
    /// The final party can still be set off.
    bool Waiting() const { return _waiting; }
    void SetWaiting(bool waiting) { _waiting = waiting; }

    void RestoreTimeScale();
    void LaunchSnowflakes();
    /// Holes count from 1.
    void IlluminateHole(int hole);
    void GameWinSequenceFinished();
    /// Hears of each snowflake that is lit; the fifth sets off the final party.
    void OnAllSnowFlakeLighted();
    void BurstSnowflakes();
    void BurstSnowflake(int index);
    Routine AnimateBurstSnowflake(Ref<SceneObject> snowflake);

private:
    void OnCreate() override;
    void OnStart() override;
    void MarkWinningHit(Ref<SceneObject> element, Ref<Ball> ball);
    void StartAnimation();
    void PlayVantropSound();
    void StartFinalParty();
    void UpdateAnimatorsAndParticlesSpeeds();
    void OnBallInTheHole(Ref<Hole> hole, Ref<Ball> ball);

    Ref<Animator> _animator;
    Ref<SceneObject> ballParticleInstance;
    int snowflakesLighted = 0;
    bool _animated = false;
    bool _waiting = false;
    bool _animatingFinalPArty = false;
};

}  // namespace glint
