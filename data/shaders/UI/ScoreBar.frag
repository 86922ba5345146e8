// The liquid in the score bar's tube. It turns to gold while a multiplier is at work.
#include "include/fragment.glsl"

uniform float _Value = 0.0;       // How far up it stands.
uniform float _Glow = 0.0;        // Light that is always added.
uniform float _GlowSwitch = 0.0;
uniform float _GlowPower = 0.0;

void main() {
    float depth = _Value + 0.003 * sin(Time * 4.0 + uv2.x * 6.0) * step(_Value, 0.999) - uv2.y;
    vec4 liquid = Sample(_MainTex, uv) * color;
    vec3 gold = vec3(1.15, 0.8, 0.3) * max(liquid.g, liquid.b);
    liquid.rgb = mix(liquid.rgb, gold, _GlowSwitch);
    liquid.rgb += liquid.a * (_Glow + 0.35 * _GlowSwitch * _GlowPower + 0.5 * smoothstep(0.03, 0.0, depth));
    result = liquid * smoothstep(-0.002, 0.002, depth) * step(0.001, _Value);
}
