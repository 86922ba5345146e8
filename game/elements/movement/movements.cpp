/*
 * These classes turn a phase or a time into a place or an angle. The periodic ones fold the phase
 * into 0 to 1, with PingPong for going to and fro or Repeat for jumping back, and RotationMovement
 * keeps its own time without pauses. Each result is measured from the recorded start, not from the
 * last frame, and goes to the object or, with moveRigidbodies, to its bodies.
 */
#include "elements/movement/movements.h"

#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {

void LinearMovement::Describe(TypeBuilder<LinearMovement>& type) {
    type.Extends<PeriodicMovement>()
        .Field("angle", &LinearMovement::angle)
        .Field("distance", &LinearMovement::distance)
        .Field("offset", &LinearMovement::offset)
        .Field("pingPong", &LinearMovement::pingPong);
}
GLINT_COMPONENT(LinearMovement);

void LinearMovement::OnStart() {
    PeriodicMovement::OnStart();
    _origin = Object()->LocalPosition();
}

// The origin is kept in the parent's space, so the result follows a parent that itself moves.
Vec3 LinearMovement::GetOrigin() const { return Object()->Parent() ? Object()->Parent()->ToWorld(_origin) : _origin; }

void LinearMovement::MoveTo(float phase) {
    // A phase of 1.25 folds to 0.75 with PingPong and to 0.25 with Repeat. Without smoothness
    // these give positions of 0.5 and -0.5.
    const float position = offset + Smoothed(pingPong ? PingPong(phase, 1) : Repeat(phase, 1));
    // The angle is turned from clockwise-from-up to anticlockwise-from-right: 0 becomes 90. The
    // distance is the whole travel, so 4 reaches 2 to each side of the middle.
    const Vec2 shift = Direction(90.f - angle) * distance / 2.f * position;
    if (moveRigidbodies) return MoveBodies([&](Vec2 start) { return start + shift; });
    Object()->SetLocalPosition(_origin + _localRotation * Vec3(shift, 0));
}

void RotationMovement::Describe(TypeBuilder<RotationMovement>& type) {
    type.Extends<Movement>().Field("direction", &RotationMovement::direction).Field("rpm", &RotationMovement::rpm);
}
GLINT_COMPONENT(RotationMovement);

void RotationMovement::MovementUpdate() {
    // The multiplication comes first, so whole numbers lose nothing: 45 rpm is 16200 / 60 = 270
    // degrees a second.
    const int degreesPerSecond = rpm * 360 / 60 * (direction == Direction::Clockwise ? -1 : 1);
    // Turning before the time advances makes the first update show the starting angle.
    TurnTo(degreesPerSecond * _t);
    _t += Time::Delta();
}

void SwingMovement::Describe(TypeBuilder<SwingMovement>& type) {
    type.Extends<PeriodicMovement>()
        .Field("angle", &SwingMovement::angle)
        .Field("offset", &SwingMovement::offset)
        .Field("repeat", &SwingMovement::repeat)
        .Field("clockwiseIfRepeat", &SwingMovement::clockwiseIfRepeat);
}
GLINT_COMPONENT(SwingMovement);

void SwingMovement::MoveTo(float phase) {
    const float position =
        repeat ? Smoothed(Repeat(phase, 1), clockwiseIfRepeat ? 1 : -1) : Smoothed(PingPong(phase, 1));
    // An angle of 120 swings from 60 to -60 degrees. An offset of 1 moves that to 0 to -120.
    TurnTo(-angle / 2.f * (position + offset));
}

void SplineMovement::Describe(TypeBuilder<SplineMovement>& type) {
    type.Extends<PeriodicMovement>()
        .Field("spline", &SplineMovement::spline)
        .Field("direction", &SplineMovement::direction)
        .Field("pointForward", &SplineMovement::pointForward);
}
GLINT_COMPONENT(SplineMovement);

void SplineMovement::OnStart() {
    PeriodicMovement::OnStart();
    // Taken in world space, because the places on the curve are compared with it and set as world
    // positions.
    _origin = Object()->Position();
}

void SplineMovement::MoveTo(float phase) {
    if (!spline) return;
    // A closed curve uses the phase as it is, so smoothness has no effect there. On an open one
    // the smoothed -1 to 1 is brought back to 0 to 1.
    const float fraction = spline->closed ? Repeat(phase, 1) : (1 + Smoothed(PingPong(phase, 1))) / 2;
    const Vec3 place = spline->PositionAtDistance(fraction * spline->Length());
    // The bodies keep their arrangement: all are shifted by the way from the object's starting
    // position to the place on the curve.
    if (moveRigidbodies) return MoveBodies([&](Vec2 start) { return start + Vec2(place - _origin); });

    Object()->SetPosition(place);
    if (!pointForward) return;
    // The facing comes from a second point, a hundredth of the curve's length away.
    const float behind = fraction + (RunsBackwards() ? 0.01f : -0.01f);
    const Vec3 forward = place - spline->PositionAtDistance(behind * spline->Length());
    // Two points that nearly coincide give no usable direction, so the last facing is kept.
    if (glm::dot(forward, forward) >= 1e-10f) Object()->SetForward(forward);
}

}  // namespace glint
