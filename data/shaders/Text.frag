// Glyphs from distance fields. uv2.x is the field's value at the edge to draw, uv2.y how far to blur it.
#include "include/fragment.glsl"

void main() {
    float field = texture(_MainTex, uv).a;
    float blur = max(uv2.y, 0.7 * length(vec2(dFdx(field), dFdy(field)))) + 1e-4;
    result = color * smoothstep(uv2.x - blur, uv2.x + blur, field);
}
