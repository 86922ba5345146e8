/// Plays an undo: the turn's balls fly back to the queue while the board returns along a rising line.
#pragma once

#include <functional>
#include <vector>

#include "elements/undo/caretaker.h"
#include "engine/scene/template.h"

namespace glint {

class Animator;
class GameController;
class ParticleSystem;
class SplineBase;
struct StateInfo;

class UndoEffects final : public Component {
public:
    /// The heights between which the line rises.
    static constexpr float MIN_Y = 7;
    static constexpr float MAX_Y = 14;

    float animationTime = 1.5f;
    Ref<Animator> animator;
    Ref<Animator> characterAnimator;
    Ref<ParticleSystem> particles;
    Template ballSpawnParticles;
    Template ballPrefab;
    Ref<SplineBase> ballPoolSpline;
    Ref<SceneObject> firstBallPos;
    Template rewindBallParticles;

    static void Describe(TypeBuilder<UndoEffects>& type);

    /// `callback` runs when the balls are back.
    void Play(Snapshot objectsToRestore, std::function<void()> callback);
    float DistanceByTime(float elapsedTime) const;

private:
    void OnStart() override;
    void OnAnimationEnded(Ref<Animator> reporter, const StateInfo& state);
    Routine RestoreSweep(Snapshot pending);
    Routine FlyBack(Vec2 from, Vec2 to, std::size_t index);
    void OnAnimEnd();

    std::function<void()> _callback;
    Ref<GameController> gameController;
    std::vector<Ref<SceneObject>> ballsReturned;
};

}  // namespace glint
