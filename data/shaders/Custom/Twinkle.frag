// A star that swells and glints now and then.
#include "include/fragment.glsl"

uniform sampler2D _Diffuse;

void main() {
    float glint = pow(0.5 + 0.5 * sin(Time * 2.2), 6.0);
    vec2 at = (uv - 0.5) * mix(1.5, 1.0, glint) + 0.5;
    result = Sample(_Diffuse, clamp(at, 0.0, 1.0)) * color;
}
