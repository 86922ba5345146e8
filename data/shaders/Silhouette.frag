// The picture's shape filled with one colour: flashes and drop shadows.
#include "include/fragment.glsl"

uniform vec4 _Color = vec4(1);

void main() { result = Sample(_MainTex, uv).a * color * Premultiplied(_Color); }
