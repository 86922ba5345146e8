// A dark sheet with a hole in the shape of the main texture. A texture scale of 0 closes the hole.
#pragma paints_margins
#include "include/fragment.glsl"

uniform vec4 _Color = vec4(0, 0, 0, 0.6);
uniform vec4 _MainTex_ST = vec4(1, 1, 0, 0);
uniform vec4 _Position = vec4(0, 0, 0, 0);  // The screen runs from -aspect to aspect, and from -1 to 1.
uniform vec4 _Scale = vec4(0, 0, 0, 0);     // The hole's width and height in the same units.

void main() {
    vec2 here = (2.0 * ScreenPixel() - ScreenSize) / ScreenSize.y;
    vec2 inHole = (here - _Position.xy) / max(_Scale.xy, 1e-4);
    float feather = smoothstep(0.5, 0.47, max(abs(inHole.x), abs(inHole.y)));
    float hole = textureLod(_MainTex, inHole + 0.5, 0.0).a * feather * step(0.5, _MainTex_ST.x);
    result = Premultiplied(_Color) * color.a * (1.0 - hole);
}
