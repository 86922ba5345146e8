// Light over the board, as strong as the game makes it.
#pragma blend additive
#include "include/fragment.glsl"

uniform float _Glow_Intensity = 0.0;

void main() { result = Sample(_MainTex, uv) * color * _Glow_Intensity * 3.0; }
