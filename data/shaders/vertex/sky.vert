// Spreads a grid over the whole picture, behind everything. `uv2` is the direction of view: the tangent of the angle to
// the right, and the angle above the level in degrees. Pitching the camera slides these without distorting them.
// Where the sky's pictures are read is linear in that direction, so it is worked out here, not for every pixel.
#include "vertex/inputs.glsl"

uniform float _Fade = 0.0;
uniform float _Scroll = 0.0;
uniform float _HorizontalScroll = 0.0;
uniform vec4 _HorizonColor = vec4(0.96, 0.64, 0.53, 1);

// The land bends away, so the horizon lies well below the level.
const float SKYLINE_FOOT = -17.0, SKYLINE_TOP = -5.0, SKYLINE_WIDTH = 1.5;

out vec2 starsAt;
out vec2 skylineAt;
out vec2 curtainAcross;  // Low and high.
flat out vec4 horizon;   // And in `a`, how far the next region's skyline has faded in.

void main() {
    Emit(aPosition);
    vec2 screen = aUv * 2.0 - 1.0;
    vec4 far = inverse(WorldToClip * inverse(WorldToView)) * vec4(screen, 0.0, 1.0);
    vec3 direction = transpose(mat3(WorldToView)) * (far.xyz / far.w);
    uv2 = vec2(direction.x / length(direction.yz), degrees(atan(direction.y, direction.z)));
    gl_Position = vec4(screen, 0.999999, 1.0);
    clip = gl_Position;

    starsAt = vec2(uv2.x * 1.7, uv2.y * 0.03 + _Scroll);
    skylineAt = vec2(uv2.x / SKYLINE_WIDTH + 0.5, (uv2.y - SKYLINE_FOOT) / (SKYLINE_TOP - SKYLINE_FOOT));
    curtainAcross = uv2.x * vec2(0.8, 0.55) + _HorizontalScroll - _Scroll;
    horizon = vec4(_HorizonColor.rgb, _Fade);
}
