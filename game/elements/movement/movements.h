/// The four ways in which things move: sliding, spinning, swinging and travelling along a curve.
#pragma once

#include "elements/movement/movement.h"
#include "flight/curves/spline_base.h"

namespace glint {

/// Slides along a line whose middle is where it starts.
class LinearMovement final : public PeriodicMovement {
public:
    /// Degrees clockwise from up.
    int angle = 0;
    float distance = 1;
    /// Shifts the whole travel, in halves of its length.
    float offset = 0;
    /// False jumps back to the first end.
    bool pingPong = true;

    static void Describe(TypeBuilder<LinearMovement>& type);

    /// The middle of the travel, in the world.
    Vec3 GetOrigin() const;
    void OnStart() override;

private:
    void MoveTo(float phase) override;

    Vec3 _origin;
};

class RotationMovement final : public Movement {
public:
    enum class Direction { AntiClockwise, Clockwise };

    Direction direction = Direction::AntiClockwise;
    int rpm = 45;

    static void Describe(TypeBuilder<RotationMovement>& type);

    void MovementUpdate() override;
};

class SwingMovement final : public PeriodicMovement {
public:
    /// The whole swing, in degrees.
    int angle = 120;
    /// Shifts the whole swing, in halves of its angle.
    float offset = 0;
    /// Swings one way only, and jumps back.
    bool repeat = false;
    bool clockwiseIfRepeat = true;

    static void Describe(TypeBuilder<SwingMovement>& type);

private:
    void MoveTo(float phase) override;
};

/// Goes round a closed curve once in a period, and to and fro along an open one.
class SplineMovement final : public PeriodicMovement {
public:
    Ref<SplineBase> spline;
    /// `RED` runs backwards, and never pauses.
    SplineBase::EndPoint direction = SplineBase::EndPoint::RED;
    bool pointForward = false;

    static void Describe(TypeBuilder<SplineMovement>& type);

    void OnStart() override;

private:
    void MoveTo(float phase) override;
    bool RunsBackwards() const override { return direction == SplineBase::EndPoint::RED; }

    Vec3 _origin;
};

}  // namespace glint
