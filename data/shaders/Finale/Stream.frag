// A stream of light. As `_Fading` falls from 0.5 its head runs along the strip, and below -0.1 its tail follows.
#pragma blend additive
#pragma vertex "vertex/stream.vert"
#include "include/fragment.glsl"

uniform float _Fading = 0.5;
uniform vec4 _Color = vec4(1);

void main() {
    float head = (0.5 - _Fading) / 0.39 * 1.08;
    float tail = (-0.1 - _Fading) / 0.39 * 1.25 - 0.25;
    float along = smoothstep(head, head - 0.08, uv.x) * smoothstep(tail, tail + 0.25, uv.x) * min(uv.x * 12.0, 1.0);

    float across = uv.y * 2.0 - 1.0;
    float halo = (1.0 - abs(across)) * (1.0 - abs(across));
    float twist = 0.33 * sin(uv.x * 34.0 - Time * 7.0);
    float strands = smoothstep(0.09, 0.0, abs(across - twist)) + smoothstep(0.09, 0.0, abs(across + twist));
    result = along * (Premultiplied(_Color) * halo + vec4(0.6) * strands);
}
