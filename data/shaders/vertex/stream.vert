// Winds a strip into a spiral that starts low beside the board and ends at `_Centre`.
#include "vertex/inputs.glsl"

uniform vec4 _Centre = vec4(0, 10.2, 0, 0);
uniform float _Side = 1.0;

void main() {
    float left = 1.0 - aUv.x;
    float radius = 5.6 * pow(left, 1.25) + (aUv.y - 0.5) * (0.35 + 1.1 * left);
    float angle = -0.85 + 8.2 * aUv.x * (0.55 + 0.45 * aUv.x);
    Emit(vec3(_Centre.xy + radius * vec2(_Side * cos(angle), 0.85 * sin(angle)), aPosition.z));
}
