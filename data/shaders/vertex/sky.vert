// Spreads a grid over the whole picture, behind everything. `uv2` is the direction of view: the tangent of the angle to
// the right, and the angle above the level in degrees. Pitching the camera slides these without distorting them.
#include "vertex/inputs.glsl"

void main() {
    Emit(aPosition);
    vec2 screen = aUv * 2.0 - 1.0;
    vec4 far = inverse(WorldToClip * inverse(WorldToView)) * vec4(screen, 0.0, 1.0);
    vec3 direction = transpose(mat3(WorldToView)) * (far.xyz / far.w);
    uv2 = vec2(direction.x / length(direction.yz), degrees(atan(direction.y, direction.z)));
    gl_Position = vec4(screen, 0.999999, 1.0);
}
