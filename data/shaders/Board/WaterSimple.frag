// Still water with painted glints, for the lowest quality.
#include "include/pool.glsl"

uniform sampler2D _Texture;
uniform vec4 _Texture_ST = vec4(1, 1, 0, 0);

void main() {
    float glints = texture(_Texture, uv * _Texture_ST.xy + _Texture_ST.zw).a;
    result = Pool(vec3(0.2, 0.6, 0.85), SURFACE - world.y, 0.15 * glints);
}
