// The picture, times the vertex colour, times both of the usual colour properties.
#include "include/fragment.glsl"

uniform vec4 _Color = vec4(1);
uniform vec4 _TintColor = vec4(1);

vec4 Tinted() { return Sample(_MainTex, uv) * color * Premultiplied(_Color * _TintColor); }
