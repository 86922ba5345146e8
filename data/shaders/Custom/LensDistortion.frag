// A round lens that crowds its picture towards the rim, where the glass also darkens.
#include "include/fragment.glsl"

uniform float _Alpha = 1.0;

void main() {
    vec2 offset = uv - 0.5;
    float radius = length(offset) * 2.0;
    float rim = pow(radius, 4.0);
    vec3 seen = texture(_MainTex, 0.5 + offset * mix(0.85, 1.0, rim)).rgb;
    result = vec4(seen * mix(1.12, 0.7, rim), 1.0) * smoothstep(1.0, 0.98, radius) * _Alpha;
}
