// Water with a colour for each of the five holes, and a ring of waves that spreads from `_Point`.
#include "include/pool.glsl"

uniform vec4 _Color1 = vec4(0.2, 0.6, 0.85, 1);
uniform vec4 _Color2 = vec4(0.2, 0.6, 0.85, 1);
uniform vec4 _Color3 = vec4(0.2, 0.6, 0.85, 1);
uniform vec4 _Color4 = vec4(0.2, 0.6, 0.85, 1);
uniform vec4 _Color5 = vec4(0.2, 0.6, 0.85, 1);
uniform vec4 _Point = vec4(0.5, 0.15, 0, 0);
uniform float _Ripples = 0.0;

float Past(float border) { return smoothstep(border - 0.025, border + 0.025, uv.x); }

void main() {
    vec3 tint = mix(mix(_Color1.rgb, _Color2.rgb, Past(0.2)), _Color3.rgb, Past(0.4));
    tint = mix(mix(tint, _Color4.rgb, Past(0.6)), _Color5.rgb, Past(0.8));

    float away = abs(uv.x - _Point.x) * 12.0;
    float splash = _Ripples * smoothstep(2.0, 0.0, away) * cos(away * 7.0 - Time * 9.0);
    float swell = sin(world.x * 3.3 + Time * 1.3) + sin(world.x * 5.7 - Time * 0.9);
    float depth = SURFACE + 0.014 * swell + 0.11 * splash - world.y;

    float bands = sin(depth * 34.0 + swell * 1.2) * sin(world.x * 2.1 + depth * 19.0 + Time * 0.6);
    float glints = (0.14 * smoothstep(0.7, 1.0, bands) + 0.12 * abs(splash)) * smoothstep(1.3, 0.1, depth);
    result = Pool(tint, depth, glints);
}
