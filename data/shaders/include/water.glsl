// Open water: bands of light drift across it and, where it reflects, so does the sky.
#include "include/land.glsl"

uniform sampler2D _Reflection;
uniform float _Reflects = 0.0;

vec4 Water() {
    vec4 paint = Painted();
    float swell = sin(world.z * 2.1 + Time * 1.1 + 1.6 * sin(world.x * 0.55 + Time * 0.4));
    // The banks are painted paler than the water, and stay still.
    float wet = clamp((paint.b - paint.r) * 6.0 - 1.6, 0.0, 1.0);
    paint.rgb += wet * 0.09 * smoothstep(0.6, 1.0, swell);
    if (_Reflects > 0.0) {
        vec2 mirrored = vec2(world.x * 0.015 + swell * 0.004 + Time * 0.004, world.z * -0.035);
        paint.rgb += wet * 0.45 * texture(_Reflection, mirrored).rgb;
    }
    return Hazy(paint);
}
