// A picture seen through a round opening at its centre.
#include "include/tinted.glsl"

uniform float _ClippingScale = 1.0;  // The opening's width, as a share of the picture's.

void main() {
    const float SOFTNESS = 0.02;
    result = Tinted() * (1.0 - smoothstep(_ClippingScale - SOFTNESS, _ClippingScale, 2.0 * length(uv2 - 0.5)));
}
