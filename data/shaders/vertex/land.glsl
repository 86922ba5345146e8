// Everything on the world map. With CURVED the land falls away from the camera, which makes a round horizon about 128
// units off; without, things fade as they near it. Hands on the region's light and the haze in `tangent`.
#include "vertex/inputs.glsl"

uniform float _WarpAmount = 0.036;
uniform float _StartDistance = 92.0;
uniform float _WarpExponent = 3.61;
uniform sampler2D _Lightmap;  // A strip of colours, laid along the road.
uniform vec4 _Lightmap_ST = vec4(1, 1, 0, 0);
uniform vec4 _Color = vec4(1);
uniform vec4 _TintColor = vec4(1);
uniform vec4 _HazeColor = vec4(0.47, 0.45, 0.76, 1);
uniform float Time;

// Worked out for each vertex, not for each pixel: the haze colour is the same over a whole draw, and the phase of the
// snow's glint runs evenly across the ground.
flat out vec3 haze;
out float glint;

void main() {
    vec3 eye = -(transpose(mat3(WorldToView)) * WorldToView[3].xyz);
    float range = distance(aPosition.xz, eye.xz);
    vec3 position = aPosition;
#ifdef CURVED
    position.y -= pow(_WarpAmount * max(range - _StartDistance, 1e-3), _WarpExponent);
#endif
    Emit(position);
    vec3 light = textureLod(_Lightmap, vec2(position.z * _Lightmap_ST.x + _Lightmap_ST.z, 0.5), 0.0).rgb;
    tangent = vec4(light, 0.62 * smoothstep(55.0, 140.0, range));
    color *= vec4(_Color.rgb * _Color.a, _Color.a) * vec4(_TintColor.rgb * _TintColor.a, _TintColor.a);
    haze = _HazeColor.rgb;
    glint = Time * 0.3 + position.x * 0.37 + position.z * 0.23;

#if defined(SOLID)
    // The ground's depth lies a little behind it, so that it never cuts the feet off the cards that stand on it.
    vec4 behind = WorldToClip * vec4(mix(eye, position, mix(1.2, 1.02, smoothstep(95.0, 125.0, range))), 1.0);
    gl_Position.z = behind.z / behind.w * gl_Position.w;
#elif !defined(CURVED)
    color *= 1.0 - smoothstep(116.0, 130.0, range);
#endif
}
