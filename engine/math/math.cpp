/*
 * Scalar easing and wrapping, angles in degrees, and rotations as quaternions. `Repeat` underlies
 * the angle functions, and `Normalized` followed by a test for zero guards the rotations against
 * directions that have no length.
 */
#include "engine/math/math.h"

namespace glint {

// The tolerance scales with the larger value: 1000 and 1000.0005 are equal, 0 and 1e-8 are not.
// The tiny floor lets 0 equal 0 under the strict comparison.
bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to `length` itself, and a zero length gives NaN;
    // both become 0. Ordinarily -90 in 360 wraps to 270.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

// The shorter way round, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350 is -20.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for zero matters when `maxStep` is negative, where the first test would let a
    // division by zero through.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

// A critically damped spring solved in closed form, so a long frame settles near the goal instead
// of swinging out. The caller must keep `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const float reach = maxSpeed * smoothTime;
    // Limits speed by aiming nearer: from 0 to 100 with a reach of 10, the spring pulls towards
    // 10.
    const float gap = std::clamp(current - target, -reach, reach);
    const float drift = (velocity + stiffness * gap) * deltaTime;
    const float next = current - gap + (gap + drift) * decay;
    // Passing the target snaps to it and stops.
    const bool overshot = (target > current) == (next > target);
    velocity = overshot ? 0 : (velocity - stiffness * drift) * decay;
    return overshot ? target : next;
}

Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

float Heading(Vec2 vector) { return Degrees(std::atan2(vector.y, vector.x)); }

Vec2 Rotated(Vec2 vector, float degrees) {
    const Vec2 axis = Direction(degrees);
    // The sum of the turned x and y axes, weighted by the vector's parts.
    return axis * vector.x + Vec2(-axis.y, axis.x) * vector.y;
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    // Works for vectors of any length and stays accurate near 0 and 180. Adding zero turns a dot
    // product of -0 into +0, for which `atan2` gives 0 rather than 180 degrees.
    return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.f));
}

float AngleBetween(Vec2 a, Vec2 b) { return AngleBetween(Vec3(a, 0), Vec3(b, 0)); }

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

// Applies roll first, then pitch, then yaw, as the rightmost factor acts first. `EulerAngles`
// relies on this order.
Quat Euler(const Vec3& degrees) {
    const Quat roll = glm::angleAxis(Radians(degrees.z), Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * roll;
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    // Not negative, so pitch stays within 90 degrees of level. The angles can therefore differ
    // from those given to `Euler`: (100, 0, 0) comes back as (80, 180, 180), the same rotation.
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Looking straight up or down, yaw and roll are the same turn; call it yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};
    return {Repeat(Degrees(radians.x), 360), Repeat(Degrees(radians.y), 360), Repeat(Degrees(radians.z), 360)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(Normalized(up), z));
    // With `up` zero or along `forward` there is no sideways axis, so the direct turn from +z is
    // used.
    if (x == Vec3(0)) return FromToRotation({0, 0, 1}, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    return a == Vec3(0) || b == Vec3(0) ? Quat() : Quat(a, b);
}

// Normalising again keeps rounding errors from growing when results are fed back in.
Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

}  // namespace glint
