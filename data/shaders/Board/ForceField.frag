// A bubble that shows only when struck. The texture's offset carries a wave from its top to its bottom.
#pragma blend additive
#pragma paints_margins
#include "include/fragment.glsl"

uniform vec4 _MainTex_ST = vec4(1, 1, 0, 0);
uniform vec4 _Color = vec4(0.6, 0.9, 1, 1);
uniform float _WaveAlpha = 0.0;
uniform float _FillAlpha = 0.0;

void main() {
    float radius = 2.0 * distance(uv2, vec2(0.5));
    float bubble = 1.0 - smoothstep(0.94, 1.0, radius);
    float wave = 1.0 - smoothstep(0.0, 0.12, abs(distance(uv2, vec2(0.5, 1)) - _MainTex_ST.w));
    result = Premultiplied(_Color) * bubble * (wave * _WaveAlpha * 0.8 + (0.1 + pow(radius, 5.0)) * _FillAlpha);
}
