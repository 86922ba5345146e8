// The map's sky: dusk, stars and aurora behind a region's skyline. With BETWEEN_REGIONS it fades into the next one's;
// without, it reads one skyline, which costs the software renderer far less. Every picture read costs too, so the sky
// is drawn in bands across the screen, and each band's shader reads only what can show at its heights: the one that
// defines SKYLINE, STARS and CURTAIN reads them all. Where a picture is left out, what it would add is exactly zero.
#include "include/fragment.glsl"

uniform sampler2D _MainTex1;
uniform sampler2D _MainTex2;
uniform sampler2D _Stars;
uniform sampler2D _Aurora;

in vec2 starsAt;
in vec2 skylineAt;
in vec2 curtainAcross;
flat in vec4 horizon;

const vec3 DUSK = vec3(0.29, 0.25, 0.53), NIGHT = vec3(0.106, 0.133, 0.314), ZENITH = vec3(0.055, 0.07, 0.22);

// The picture is empty along its top and bottom, which is what shows beyond them.
vec3 Curtain(float across, float foot, float height) {
    return textureLod(_Aurora, vec2(across, clamp((uv2.y - foot) / height, 0.004, 0.996)), 0.0).rgb;
}

void main() {
    float above = uv2.y;
    vec3 sky = mix(horizon.rgb, DUSK, smoothstep(-13.5, -7.0, above));
    sky = mix(sky, NIGHT, smoothstep(-9.0, -2.0, above));
    sky = mix(sky, ZENITH, smoothstep(20.0, 60.0, above));
#ifdef STARS
    sky += textureLod(_Stars, starsAt, 0.0).rgb * smoothstep(-11.0, -6.0, above);
#endif

#ifdef CURTAIN
    bool low = above < 8.0;
    sky += Curtain(low ? curtainAcross.x : curtainAcross.y, low ? -11.0 : 27.0, low ? 13.0 : 34.0);
#endif

#if !defined(SKYLINE)
    result = vec4(sky, 1.0);
#else
#ifdef BETWEEN_REGIONS
    vec4 skyline = mix(textureLod(_MainTex1, skylineAt, 0.0), textureLod(_MainTex2, skylineAt, 0.0), horizon.a);
#else
    vec4 skyline = textureLod(_MainTex1, skylineAt, 0.0);
#endif
    result = vec4(sky * (1.0 - skyline.a) + skyline.rgb, 1.0);
#endif
}
