// Grows a picture from its middle as `_MaskOffset` falls from 0.5 to 0, and eats it away from there below 0.
#include "include/tinted.glsl"

uniform float _MaskOffset = 0.5;

void main() {
    float radius = length(uv2 - 0.5);
    float inside = _MaskOffset > 0.0 ? (0.4 - _MaskOffset) * 1.4 - radius : radius + (_MaskOffset + 0.06) * 1.3;
    vec4 paint = Tinted() * smoothstep(0.0, 0.03, inside);
    result = vec4(mix(vec3(paint.a), paint.rgb, smoothstep(0.02, 0.1, inside)), paint.a);
}
