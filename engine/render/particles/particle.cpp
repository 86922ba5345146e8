/*
 * Reads value ranges from data, and moves a particle over a step of any length by solving constant
 * acceleration and linear drag exactly.
 */
#include "engine/render/particles/particle.h"

#include "engine/scene/data.h"

namespace glint {

FloatRange FloatRange::FromData(const Data& data) {
    if (data.IsNumber()) return data.Float();
    if (data.Size() != 2) data.Fail("expected a number or [least, most]");
    return {data[0].Float(), data[1].Float()};
}

void Particle::CatchUp(float drag) {
    const float seconds = age - movedAge;
    movedAge = age;
    position += drift * seconds;

    constexpr float NEGLIGIBLE_DRAG = 0.01f;
    if (drag < NEGLIGIBLE_DRAG) {
        position += (velocity + acceleration * (seconds / 2)) * seconds;
        velocity += acceleration * seconds;
        return;
    }
    const Vec3 terminal = acceleration / drag;
    // The share of the gap to terminal velocity that closes in this step. expm1 keeps precision
    // when drag times seconds is tiny.
    const float lost = -std::expm1(-drag * seconds);
    position += terminal * seconds + (velocity - terminal) * (lost / drag);
    velocity += (terminal - velocity) * lost;
}

}  // namespace glint
