/// The slow-motion close-up on a ball that is about to decide the level.
#pragma once

#include <vector>

#include "core/kinds.h"
#include "engine/scene/component.h"

namespace glint {

class Ball;
class Camera;
class Canvas;
class CharacterAnimationController;
class CollisionableObject;
class GameController;
class ZoomInPopover;

/// It asks the balls for predictions; the game mode reads them and calls `ZoomIn` and `ZoomOut`. Durations are in
/// real seconds. Off at the lowest quality.
class FinalBounceEffect final : public Component {
public:
    Ref<GameController> gameController;
    /// How long the slow motion should run before the ball reaches the last goal.
    float timeToZoomIn = 2;
    float slowMotionTimeScale = 0.05f;
    float zoomInChangeTime = 0.2f;
    float zoomOutChangeTime = 0.5f;
    float zoomOutWinDelay = 1;
    float zoomOutFailDelay = 0.7f;
    float zoomInTimeout = 4;
    Ref<Camera> mainCamera;
    Ref<Canvas> cameraCanvas;
    Ref<ZoomInPopover> zoomInPopover;
    float targetCameraSize = 2.6f;
    /// Of the view's centre from the ball, with the companion in the inset; mirrored in x with the heroine.
    Vec2 cameraOffset{-0.43f, -0.215f};
    /// The zoomed view stays between these.
    Ref<SceneObject> boundsBottomLeft;
    Ref<SceneObject> boundsTopRight;

    static void Describe(TypeBuilder<FinalBounceEffect>& type);

    /// From now on, balls predict whether they will reach these goals.
    void ActivateEffectCheck(std::vector<Ref<CollisionableObject>> remainingGoals);
    void RecalculatePrediction(Ref<Ball> ball);
    /// The ball reaches `lastGoal` after `lastGoalPositionIndex` physics steps. Without `waitForBounce` it only passes
    /// close by, and the zoom ends when it has.
    void ZoomIn(Ref<Ball> ball, Ref<CollisionableObject> lastGoal, int lastGoalPositionIndex, bool waitForBounce);
    void ZoomOut(bool won);

    bool IsZoomed() const { return zoomedIn; }
    /// Also while the camera is on its way back.
    bool IsZooming() const { return zooming; }
    Ref<Ball> WinningBall() const { return _winningBall; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnGameWon();
    void OnBallShot(Ref<SceneObject> ball);
    void OnAreaEntered(Ref<CollisionableObject> goal, Ref<Ball> ball);
    void OnSmallAreaLeft(Ref<CollisionableObject> goal, Ref<Ball> ball);
    /// It lies at rest or has fallen into the water, and can reach no goal.
    void OnBallEnded(Ref<Ball> ball);
    void RequestPrediction(Ref<Ball> ball);

    void ZoomInDelayed();
    void ChooseCharacter();
    void HoldCannon(bool held);
    Routine ZoomCameraIn();
    Routine FollowBall();
    Routine ZoomCameraOut(float delay);
    Vec2 KeptInBounds(Vec2 centre) const;

    bool zoomedIn = false;
    bool zooming = false;
    bool _gameWon = false;
    bool _waitForBounce = false;
    float _zoomedInTimeStamp = 0;
    Character _zoomedCharacter = Character::VESSA;
    Ref<CharacterAnimationController> _zoomedCharacterAnimationController;
    std::vector<Ref<CollisionableObject>> goalsToCheck;
    Ref<Ball> _winningBall;
    Ref<CollisionableObject> _lastGoal;
    int predictionPoints = 200;
};

}  // namespace glint
