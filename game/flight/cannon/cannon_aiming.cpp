// From drags to the barrel's angle: a fast drag swings it, and a slow one only nudges it.
#include "elements/board.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/cannon/zooming_glass.h"
#include "play/controller/game_controller.h"

namespace glint {
namespace {

constexpr float MOST_DEGREES_PER_DRAG = 80;
constexpr float PIVOT_HEIGHT = 13.8f;
/// Stands in for the board's lower edge where there is no level.
constexpr float USUAL_BOARD_BOTTOM = 4.85f;
/// Even the steadiest drag follows the finger by this much at each movement.
constexpr float LEAST_FOLLOWING = 0.1f;
/// With super aim, a precision below this is made finer still.
constexpr float FINE_PRECISION = 0.1f;
constexpr float LEAST_WAIT_FRAMES = 0.99f;

}  // namespace

float Cannon::Angle() const { return 90 + DeltaAngle(90, Heading(rotator->Right())); }

void Cannon::TurnTo(float angle) { rotator->SetWorldEuler({0, 0, angle}); }

void Cannon::SetRotation(float angle) {
    EndDrag();
    TurnTo(angle);
}

void Cannon::EndDrag() {
    _dragging = false;
    RotatorAngularSpeed = 0;
    lastPosDelta = {};
}

void Cannon::OnFingerMoved(const Vec3& delta) {
    const float dt = Time::Delta();
    if (dt <= 0) return;
    const float sinceLastDrag = std::max(static_cast<float>(Time::PreciseNow() - _lastDragTime), dt);

    const Vec2 raw = Vec2(delta) / Screen::Dpi() * screenSizeMultiplier;
    const float acceleration = std::abs(glm::length(lastPosDelta) - glm::length(raw)) / dt / dt;
    lastPosDelta = SmoothDrag(raw, acceleration);

    const float sensitivity = sensitivityCurve.Evaluate(glm::length(lastPosDelta) / sinceLastDrag);
    const float precision = UpdatePrecision(sensitivity, acceleration);
    const float slowness = 1 - glm::length(raw) / dt / initialDragThreshold;
    const float gain = sensitivityMultiplier * sensitivity * (useDynamicPrecision ? precision : 1) *
                       Lerp(1, initialDragCurve.Evaluate(_dragTime), slowness) /
                       (ZoomingGlass::visible() ? zoomingGlassFactor : 1);
    const float turn = std::clamp(Leverage(lastPosDelta) * gain, -MOST_DEGREES_PER_DRAG, MOST_DEGREES_PER_DRAG);
    RotatorAngularSpeed = turn * dt / sinceLastDrag;

    _currentFirePower = FIREPOWER();
    _drawLine = RemainingBalls() > 0;
    _dragging = true;
    _lastDragTime = Time::PreciseNow();
}

// A reversal is taken as it comes, so the barrel never lags behind a change of mind.
Vec2 Cannon::SmoothDrag(Vec2 drag, float acceleration) const {
    const Vec2 before = Normalized(lastPosDelta), now = Normalized(drag);
    const float agreement = glm::dot(before, now);
    if (before == Vec2(0) || agreement < 0) return drag;
    const float length = Lerp(glm::length(lastPosDelta), glm::length(drag),
                              acceleration / accelerationSmoothingThreshold + LEAST_FOLLOWING);
    return Normalized(Lerp(before, now, agreement + LEAST_FOLLOWING)) * length;
}

// The finger turns the barrel as it would a lever: the more the nearer it is, and also up and down when beside it.
float Cannon::Leverage(Vec2 drag) const {
    const Vec2 fromPivot = Camera::Main()->ScreenToWorld({Input::PointerPosition(), 0}) - rotator->Position();
    const float bottom = GameController::instance ? GameController::instance->GameBounds().min.y : USUAL_BOARD_BOTTOM;
    const float nearness = std::clamp(2 + fromPivot.y / (PIVOT_HEIGHT - bottom), 1.f, 2.f);
    return drag.x * nearness + (verticalControl ? drag.y * std::clamp(fromPivot.x, -1.f, 1.f) : 0);
}

float Cannon::UpdatePrecision(float sensitivity, float acceleration) {
    const bool reinforced = drawer->superAim && superAimReinforcing;
    const float target = std::pow(sensitivity, reinforced ? 6.f : 3.f);
    dynamicPrecision =
        Clamp01(Lerp(dynamicPrecision, target, std::sqrt(acceleration / accelerationSmoothingThreshold / 3)));
    return reinforced && dynamicPrecision < FINE_PRECISION ? dynamicPrecision * dynamicPrecision / FINE_PRECISION
                                                           : dynamicPrecision;
}

void Cannon::OnFrame() {
    const bool turning = RotatorAngularSpeed != 0;
    if (turning) TurnTo(std::clamp(Angle() + RotatorAngularSpeed, MIN_ANGLE_USER, MAX_ANGLE_USER));
    if (!_drawLine) return;

    if (!turning || Board::Quality() == QualityLevel::LOWEST) {
        _elapsedTime += Time::Delta();
        if (_elapsedTime < lineRefreshPeriod) return;
        _elapsedTime = 0;
    }
    drawer->DrawLong(GetDrawLongData());
}

void Cannon::OnLateFrame() {
    const float dt = Time::Delta();
    if (_dragging) {
        _dragTime += dt;
        // A slow finger does not move in every frame, so the slower it is the longer the drag waits for it.
        const float slowness = Clamp01(1 - glm::length(lastPosDelta) / dt / timeSmoothingThreshold);
        if (Time::PreciseNow() - _lastDragTime >= (LEAST_WAIT_FRAMES + slowness * frames) * dt) EndDrag();
    } else if (_dragTime >= initialDragDuration) {
        _dragTime = initialDragDuration;
    } else if (_dragTime > 0) {
        _dragTime -= dt;
    }
    if (Input::PointerPressed()) _lastDragTime = Time::PreciseNow();
}

}  // namespace glint
