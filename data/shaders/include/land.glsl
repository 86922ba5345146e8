// The colouring that everything on the world map shares. It needs one of the vertex shaders made from land.glsl, which
// has already tinted `color`.
#include "include/fragment.glsl"

flat in vec3 haze;
in float glint;

vec4 Painted() { return Sample(_MainTex, uv) * color; }

vec4 Hazy(vec4 paint) { return vec4(mix(paint.rgb * tangent.rgb, haze * paint.a, tangent.a), paint.a); }

// Makes the whitest specks of a picture glint in turn.
vec4 Glinting(vec4 paint) {
    float speck = clamp(paint.r * 12.0 - 10.8, 0.0, 1.0);
    float beat = abs(fract(glint) - 0.5);
    return vec4(paint.rgb + speck * (beat - 0.3) * 0.4, paint.a);
}
