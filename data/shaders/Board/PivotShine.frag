// A tile of a pin pivot: two spokes of light sweep around the hinge.
#include "include/tinted.glsl"

uniform vec4 _Position = vec4(0);
uniform float _EffectAlpha = 0.0;
uniform float _Angle = 0.0;

void main() {
    vec2 fromHinge = normalize(world.xy - _Position.xy + 1e-5);
    float spoke = smoothstep(0.8, 1.0, abs(dot(fromHinge, vec2(cos(_Angle), sin(_Angle)))));
    result = Tinted();
    result.rgb = mix(result.rgb, vec3(1.0, 0.95, 0.8) * result.a, spoke * _EffectAlpha);
}
