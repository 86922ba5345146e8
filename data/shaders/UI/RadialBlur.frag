// A filmed picture, smeared around its centre as if it were spinning.
#include "include/fragment.glsl"

uniform sampler2D _RenderTexture;
uniform float _Blur = 0.0;  // The length of the smear, in radians.

void main() {
    const int TAPS = 12;
    vec2 arm = uv - 0.5;
    vec4 sum = vec4(0);
    for (int tap = 0; tap < TAPS; ++tap) {
        float angle = _Blur * (float(tap) / float(TAPS - 1) - 0.5);
        sum += texture(_RenderTexture, 0.5 + arm * cos(angle) + vec2(-arm.y, arm.x) * sin(angle));
    }
    result = sum / float(TAPS) * color;
}
