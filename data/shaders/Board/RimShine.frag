// The light that a struck rim gives off, in the shape of its picture.
#pragma blend additive
#include "include/fragment.glsl"

uniform float _Amount = 0.0;

void main() { result = Sample(_MainTex, uv).a * color * _Amount * vec4(1.6, 2.8, 2.8, 2.8) * uv2.y * uv2.y; }
