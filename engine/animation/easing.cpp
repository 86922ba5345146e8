#include "engine/animation/easing.h"

#include "engine/math/math.h"

namespace glint {
namespace {

// Each family is given by its "in" form; the other two are reflections of it.
float Sine(float t) { return 1 - std::cos(t * PI / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }

float Back(float t) {
    constexpr float PULL = 1.7f;  // Overshoots by about a tenth.
    return t * t * ((PULL + 1) * t - PULL);
}

float Elastic(float t) {
    constexpr float SWINGS = 3.25f;
    return Expo(t) * std::sin(t * SWINGS * 2 * PI);
}

/// A fall in reverse: parabolas, each half as wide and a quarter as high as the next.
float Bounce(float t) {
    constexpr float FALL_TIME = 1 / 2.75f;
    float halfWidth = 1;
    float fromPeak = (1 - t) / FALL_TIME;
    while (fromPeak > halfWidth && halfWidth > 0.125f) {
        fromPeak -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - fromPeak * fromPeak;
}

constexpr float (*FAMILIES[])(float) = {Sine, Quad, Cubic, Expo, Back, Elastic, Bounce};

}  // namespace

float Eased(Ease ease, float t) {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;
    if (ease == Ease::Smooth) return t * t * (3 - 2 * t);

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = FAMILIES[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace glint
