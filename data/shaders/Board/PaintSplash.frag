// Paint on a tile. The picture is the tile's own, so the paint keeps to its outline and shows its weave.
#include "include/fragment.glsl"

uniform sampler2D _Blot;
uniform vec4 _Color = vec4(1);

void main() {
    vec4 tile = Sample(_MainTex, uv);
    vec2 inBlot = tangent.zw;
    float blot = Sample(_Blot, inBlot).a * step(max(abs(inBlot.x - 0.5), abs(inBlot.y - 0.5)), 0.5);
    result = vec4(vec3(tile.r * 1.05), tile.a) * Premultiplied(_Color) * blot;
}
