// The map's sky: dusk, stars and aurora behind one region's skyline fading into the next one's.
#pragma blend opaque
#pragma vertex "vertex/sky.vert"
#include "include/fragment.glsl"

uniform sampler2D _MainTex1;
uniform sampler2D _MainTex2;
uniform sampler2D _Stars;
uniform sampler2D _Aurora;
uniform float _Fade = 0.0;
uniform float _Scroll = 0.0;
uniform float _HorizontalScroll = 0.0;
uniform vec4 _HorizonColor = vec4(0.96, 0.64, 0.53, 1);

const vec3 DUSK = vec3(0.29, 0.25, 0.53), NIGHT = vec3(0.106, 0.133, 0.314), ZENITH = vec3(0.055, 0.07, 0.22);
// The land bends away, so the horizon lies well below the level.
const float SKYLINE_FOOT = -17.0, SKYLINE_TOP = -5.0, SKYLINE_WIDTH = 1.5;

// The picture is empty along its top and bottom, which is what shows beyond them.
vec3 Curtain(float across, float foot, float height) {
    return textureLod(_Aurora, vec2(across, clamp((uv2.y - foot) / height, 0.004, 0.996)), 0.0).rgb;
}

void main() {
    float above = uv2.y;
    vec3 sky = mix(_HorizonColor.rgb, DUSK, smoothstep(-13.5, -7.0, above));
    sky = mix(sky, NIGHT, smoothstep(-9.0, -2.0, above));
    sky = mix(sky, ZENITH, smoothstep(20.0, 60.0, above));
    sky += textureLod(_Stars, vec2(uv2.x * 1.7, above * 0.03 + _Scroll), 0.0).rgb * smoothstep(-11.0, -6.0, above);

    bool low = above < 8.0;
    sky += Curtain(uv2.x * (low ? 0.8 : 0.55) + _HorizontalScroll - _Scroll, low ? -11.0 : 27.0, low ? 13.0 : 34.0);

    vec2 at = vec2(uv2.x / SKYLINE_WIDTH + 0.5, (above - SKYLINE_FOOT) / (SKYLINE_TOP - SKYLINE_FOOT));
    vec4 skyline = mix(textureLod(_MainTex1, at, 0.0), textureLod(_MainTex2, at, 0.0), _Fade);
    result = vec4(sky * (1.0 - skyline.a) + skyline.rgb, 1.0);
}
