// The light that a struck rim gives off, in the shape of its picture.
#pragma blend additive
#include "include/fragment.glsl"

uniform float _Amount = 0.0;

void main() { result = Sample(_MainTex, uv).a * color * _Amount * vec4(2.6, 3.4, 3.4, 3.4) * mix(0.1, 1.0, uv2.y); }
