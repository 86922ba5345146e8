// A picture that is wiped into view from the top, with a soft edge.
#include "include/tinted.glsl"

uniform float _VerticalOffset = 0;       // The share that is still hidden.
uniform vec4 _Edges = vec4(0, 1, 0, 0);  // The heights of its bottom and top in the world.

void main() {
    const float SOFTNESS = 0.15;
    float height = clamp((world.y - _Edges.x) / (_Edges.y - _Edges.x), 0.0, 1.0);
    float line = _VerticalOffset * (1.0 + SOFTNESS);
    result = Tinted() * smoothstep(line - SOFTNESS, line, height);
}
