// A tinted picture drained of its colour: what cannot be used yet. The dimming comes with the vertex colour.
#pragma keeps_opacity
#include "include/tinted.glsl"

void main() {
    vec4 picture = Tinted();
    result = vec4(vec3(dot(picture.rgb, vec3(0.299, 0.587, 0.114))), picture.a);
}
