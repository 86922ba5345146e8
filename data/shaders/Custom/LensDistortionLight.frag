// A round lens of flat glass.
#include "include/fragment.glsl"

uniform float _Alpha = 1.0;

void main() { result = vec4(texture(_MainTex, uv).rgb, 1.0) * smoothstep(0.5, 0.49, length(uv - 0.5)) * _Alpha; }
