// The water under the board's holes, as both of its shaders see it. Heights are world units.
#include "include/fragment.glsl"

const float SURFACE = 4.85;

// Light at the surface, and the night's colour further down.
vec4 Pool(vec3 tint, float depth, float glints) {
    vec3 paint = mix(tint, vec3(0.06, 0.09, 0.3), smoothstep(-0.1, 0.95, depth));
    paint += glints + vec3(0.55, 0.6, 0.5) * smoothstep(0.05, 0.015, depth);
    return vec4(paint, 1.0) * smoothstep(-0.012, 0.012, depth) * mix(0.8, 1.0, smoothstep(0.0, 0.6, depth));
}
