// A picture whose foot fades into what it stands on.
#include "include/tinted.glsl"

uniform float _MinY = 0.0;  // The share of its height that fades.

void main() { result = Tinted() * smoothstep(-0.01, _MinY, uv2.y); }
