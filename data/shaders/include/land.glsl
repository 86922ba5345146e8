// The colouring that everything on the world map shares. It needs one of the vertex shaders made from land.glsl.
#include "include/tinted.glsl"

uniform vec4 _HazeColor = vec4(0.47, 0.45, 0.76, 1);

vec4 Hazy(vec4 paint) { return vec4(mix(paint.rgb * tangent.rgb, _HazeColor.rgb * paint.a, tangent.a), paint.a); }

// Makes the whitest specks of a picture glint in turn.
vec4 Glinting(vec4 paint) {
    float speck = clamp(paint.r * 12.0 - 10.8, 0.0, 1.0);
    float beat = abs(fract(Time * 0.3 + world.x * 0.37 + world.z * 0.23) - 0.5);
    return vec4(paint.rgb + speck * (beat - 0.3) * 0.4, paint.a);
}
