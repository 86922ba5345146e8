// Sweeps a band of light across the solid parts of a picture every few seconds.
#pragma blend additive
#include "include/fragment.glsl"

uniform float _Period = 5.0;

void main() {
    float band = 1.0 - smoothstep(0.0, 0.05, abs(uv2.x - 0.15 * uv2.y + 0.5 - 3.0 * fract(Time / _Period)));
    vec4 paint = Sample(_MainTex, uv);
    result = 0.45 * band * smoothstep(0.7, 0.9, paint.r) * color;
}
