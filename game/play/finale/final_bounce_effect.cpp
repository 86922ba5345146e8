/*
 * Runs the close-up as a small state machine driven by bus events. Shots and goal areas make a
 * ball predict its path; ZoomIn takes the result, works out when to start, and runs or schedules
 * ZoomInDelayed. Routines then slow time, narrow the camera and follow the ball, until ZoomOut
 * stops them and starts the way back. zoomedIn covers the close-up itself, while zooming lasts
 * until the camera has returned. The time scale, camera, canvas and cannon are shared with the
 * rest of the game, so a close-up must be followed by its way out.
 */
#include "play/finale/final_bounce_effect.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "elements/events.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas.h"
#include "flight/balls/ball.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/finale/zoom_in_popover.h"
#include "play/modes/game_mode.h"
#include "tutorials/characters/companion_animation_controller.h"
#include "tutorials/characters/vessa_animation_controller.h"
#include "ui/fitting/camera_size_controller.h"

namespace glint {

namespace {

constexpr int PREDICTION_POINTS_ON_LOW = 175;
/// A zoom that is overdue by no more than this, in game seconds, starts at once rather than with the next frame.
constexpr float OVERDUE_TOLERANCE = 0.13f;

bool IsAffordable() { return AppConfig::Instance()->Quality > QualityLevel::LOWEST; }

}  // namespace

// Schedule and CancelScheduled refer to ZoomInDelayed by the name given here, so the strings must
// stay the same.
void FinalBounceEffect::Describe(TypeBuilder<FinalBounceEffect>& type) {
    using Self = FinalBounceEffect;
    type.Required("gameController", &Self::gameController)
        .Field("timeToZoomIn", &Self::timeToZoomIn)
        .Field("slowMotionTimeScale", &Self::slowMotionTimeScale)
        .Field("zoomInChangeTime", &Self::zoomInChangeTime)
        .Field("zoomOutChangeTime", &Self::zoomOutChangeTime)
        .Field("zoomOutWinDelay", &Self::zoomOutWinDelay)
        .Field("zoomOutFailDelay", &Self::zoomOutFailDelay)
        .Field("zoomInTimeout", &Self::zoomInTimeout)
        .Required("mainCamera", &Self::mainCamera)
        .Required("cameraCanvas", &Self::cameraCanvas)
        .Required("zoomInPopover", &Self::zoomInPopover)
        .Field("targetCameraSize", &Self::targetCameraSize)
        .Field("cameraOffset", &Self::cameraOffset)
        .Required("boundsBottomLeft", &Self::boundsBottomLeft)
        .Required("boundsTopRight", &Self::boundsTopRight)
        .Method("ZoomInDelayed", &Self::ZoomInDelayed);
}
GLINT_COMPONENT(FinalBounceEffect);

void FinalBounceEffect::OnStart() {
    // Without these listeners, and with goalsToCheck left empty, the lowest quality asks for no
    // predictions.
    if (IsAffordable()) {
        Messenger::AddListener(events::GameWon, this, &FinalBounceEffect::OnGameWon);
        Messenger::AddListener(events::BigAreaEntered, this, &FinalBounceEffect::OnAreaEntered);
        Messenger::AddListener(events::SmallAreaEntered, this, &FinalBounceEffect::OnAreaEntered);
        Messenger::AddListener(events::SmallAreaLeft, this, &FinalBounceEffect::OnSmallAreaLeft);
        Messenger::AddListener(events::BallInTheBox, this, &FinalBounceEffect::OnBallEnded);
        Messenger::AddListener(events::BallInTheHole, this, [this](Ref<Hole>, Ref<Ball> ball) { OnBallEnded(ball); });
        Messenger::AddListener(events::BallShot, this, &FinalBounceEffect::OnBallShot);
    }
    // Set at every quality; gameController must already have its game mode by now.
    gameController->gameMode->finalBounceEffect = this;
    if (AppConfig::Instance()->Quality == QualityLevel::LOW) predictionPoints = PREDICTION_POINTS_ON_LOW;
}

void FinalBounceEffect::OnFrame() {
    // Real time, since game time crawls during the zoom: 4 real seconds at a scale of 0.05 are 0.2
    // game seconds, twice the 0.1 that timeToZoomIn aims for.
    if (zoomedIn && Time::Real() - _zoomedInTimeStamp >= zoomInTimeout) ZoomOut(false);
}

void FinalBounceEffect::ActivateEffectCheck(std::vector<Ref<CollisionableObject>> remainingGoals) {
    if (IsAffordable()) goalsToCheck = std::move(remainingGoals);
}

// Does nothing until ActivateEffectCheck has supplied goals, which spares earlier shots the cost
// of a prediction.
void FinalBounceEffect::RecalculatePrediction(Ref<Ball> ball) {
    if (!goalsToCheck.empty()) RequestPrediction(ball);
}

// The step is the one for normal speed, because ZoomIn multiplies a point's index by the same step
// to get its time. A ball that is none is skipped.
void FinalBounceEffect::RequestPrediction(Ref<Ball> ball) {
    if (ball) ball->PredictTrajectory(predictionPoints, goalsToCheck, gameController->originalFixedDeltaTime);
}

void FinalBounceEffect::OnBallShot(Ref<SceneObject> ball) { RecalculatePrediction(ball->Get<Ball>()); }

void FinalBounceEffect::OnAreaEntered(Ref<CollisionableObject>, Ref<Ball> ball) { RequestPrediction(ball); }

// _lastGoal is set while the zoom is still only scheduled, so leaving the goal can cancel it too.
// With a bounce expected, leaving the area does not end the zoom.
void FinalBounceEffect::OnSmallAreaLeft(Ref<CollisionableObject> goal, Ref<Ball>) {
    if (goal == _lastGoal && !_waitForBounce) ZoomOut(false);
}

void FinalBounceEffect::OnBallEnded(Ref<Ball> ball) {
    if (zoomedIn && ball == _winningBall) ZoomOut(false);
}

void FinalBounceEffect::OnGameWon() {
    // Set before ZoomOut, which picks the character's reaction by this flag.
    _gameWon = true;
    ZoomOut(true);
}

void FinalBounceEffect::ZoomIn(Ref<Ball> ball, Ref<CollisionableObject> lastGoal, int lastGoalPositionIndex,
                               bool waitForBounce) {
    // Taken over even during a close-up, so that OnSmallAreaLeft goes by the newest prediction.
    _lastGoal = lastGoal;
    _waitForBounce = waitForBounce;
    if (zoomedIn) return;

    // At most one zoom is pending: a newer prediction replaces the older one's start.
    CancelScheduled("ZoomInDelayed");
    _winningBall = ball;
    const float untilGoal = gameController->originalFixedDeltaTime * static_cast<float>(lastGoalPositionIndex);
    // With the defaults the slow motion covers 2 * 0.05 = 0.1 game seconds. At a step of 0.02 s,
    // index 30 is 0.6 s away and the zoom starts in 0.5 s; index 2 gives -0.06, which is within
    // the tolerance and starts at once. A negative index means no wait at all.
    const float delay = lastGoalPositionIndex < 0 ? 0 : untilGoal - timeToZoomIn * slowMotionTimeScale;
    if (delay >= -OVERDUE_TOLERANCE && delay <= 0) {
        ZoomInDelayed();
    } else {
        Schedule("ZoomInDelayed", delay);
    }
}

void FinalBounceEffect::ZoomInDelayed() {
    // Tested first, so that a zoom that comes to nothing leaves the previous one's way back running.
    if (!_winningBall) return;
    // Ends a way back that is still running, whose last steps would free the cannon and reset the
    // canvas in the middle of this close-up. It must precede the new routines, or it would stop
    // them too.
    StopAllRoutines();
    zoomedIn = zooming = true;
    _zoomedInTimeStamp = Time::Real();
    Messenger::Broadcast(events::FinalBounceEffectZoomIn);

    // Comes before the popover and FollowBall, which both read the chosen character.
    ChooseCharacter();
    if (_zoomedCharacterAnimationController) _zoomedCharacterAnimationController->StartTension();
    zoomInPopover->ZoomIn(_zoomedCharacter, zoomInChangeTime, 0);
    StartRoutine(gameController->ChangeTimeScale(slowMotionTimeScale, 0, 0));
    StartRoutine(ZoomCameraIn());
    StartRoutine(FollowBall());
}

// A ball left of x = 0 brings in the companion; one at exactly 0 or to the right brings in Vessa.
void FinalBounceEffect::ChooseCharacter() {
    if (_winningBall->Object()->Position().x < 0) {
        _zoomedCharacter = gameController->companion;
        _zoomedCharacterAnimationController = gameController->companionController;
    } else {
        _zoomedCharacter = Character::VESSA;
        _zoomedCharacterAnimationController = gameController->vessaController;
    }
}

void FinalBounceEffect::ZoomOut(bool won) {
    _lastGoal = nullptr;
    // Even with no close-up under way, a zoom that is only scheduled is dropped.
    CancelScheduled("ZoomInDelayed");
    if (!zoomedIn) return;
    // Cleared at once, so the first call decides the ending and later ones, such as the ball
    // falling into a hole after the win, change nothing.
    zoomedIn = false;
    StopAllRoutines();

    if (const auto character = _zoomedCharacterAnimationController) {
        _gameWon ? character->DoTensionWin() : character->DoFail();
    }
    const float delay = won ? zoomOutWinDelay : zoomOutFailDelay;
    // The popover, the time scale and the camera get the same delay and duration, so they return
    // together.
    zoomInPopover->ZoomOut(_zoomedCharacter, zoomOutChangeTime, delay);
    StartRoutine(gameController->RestoreTimeScale(zoomOutChangeTime, delay));
    StartRoutine(ZoomCameraOut(delay));
}

void FinalBounceEffect::HoldCannon(bool held) {
    gameController->cannon->locked = held;
    gameController->cannon->drawer->draw = !held;
}

Routine FinalBounceEffect::ZoomCameraIn() {
    HoldCannon(true);
    // The interface stays behind on the board instead of covering the close-up.
    cameraCanvas->mode = CanvasMode::World;
    const float from = mainCamera->orthographicSize;
    co_await TweenRealTime(zoomInChangeTime,
                           [this, from](float t) { mainCamera->orthographicSize = Lerp(from, targetCameraSize, t); });
}

// Goes through KeptInBounds each frame, so the limits follow the view as ZoomCameraIn changes its
// size. It ends by itself when the ball is gone.
Routine FinalBounceEffect::FollowBall() {
    const Vec2 offset = cameraOffset * Vec2(_zoomedCharacter == Character::VESSA ? -1 : 1, 1);
    while (_winningBall) {
        mainCamera->Object()->SetPosition2D(KeptInBounds(_winningBall->Object()->Position2D() + offset));
        co_await NextFrame();
    }
}

// The centre stays half a view away from each bound. With a size of 2.6 and an aspect of 0.5 the
// half view is 1.3 by 2.6, so bounds at x = -3 and 3 keep the centre between -1.7 and 1.7.
Vec2 FinalBounceEffect::KeptInBounds(Vec2 centre) const {
    const Vec2 halfView = mainCamera->orthographicSize * Vec2(mainCamera->Aspect(), 1);
    // In this order the lower and left bounds win when the view is larger than the area.
    return glm::max(glm::min(centre, boundsTopRight->Position2D() - halfView),
                    boundsBottomLeft->Position2D() + halfView);
}

Routine FinalBounceEffect::ZoomCameraOut(float delay) {
    co_await RealSeconds(delay);
    // The close-up may have ended before its tween did, so the return starts from the size and
    // place reached rather than from targetCameraSize.
    const float fromSize = mainCamera->orthographicSize;
    const Vec3 from = mainCamera->Object()->Position();
    co_await TweenRealTime(zoomOutChangeTime, [this, fromSize, from](float t) {
        mainCamera->orthographicSize = Lerp(fromSize, CameraSizeController::ortographicCameraSize(), t);
        mainCamera->Object()->SetPosition(Lerp(from, CameraSizeController::ortographicCameraPosition(), t));
    });

    cameraCanvas->mode = CanvasMode::Camera;
    // zooming is cleared after this, so IsZooming still holds during the broadcast.
    Messenger::Broadcast(events::FinalBounceEffectZoomOut);
    zooming = false;
    HoldCannon(false);
}

}  // namespace glint
