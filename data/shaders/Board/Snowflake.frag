// A bonus snowflake, which turns into its lit picture from the heart outwards.
#pragma paints_margins
#include "include/fragment.glsl"

uniform sampler2D _Lit;
uniform float _Light = 0.0;

void main() {
    float lit = smoothstep(0.0, 0.25, _Light - distance(uv2, vec2(0.5)));
    result = mix(Sample(_MainTex, uv), Sample(_Lit, uv2), lit) * color;
}
