/// The named ways of getting from 0 to 1.
#pragma once

namespace glint {

enum class Ease {
    Linear,
    Step,    ///< 0 until the very end.
    Smooth,  ///< 3t² - 2t³ on its own; in a curve, a spline through the neighbouring keys.
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// Exactly 0 at or before t = 0 (and for NaN), exactly 1 at or after t = 1.
float Eased(Ease ease, float t);

}  // namespace glint
