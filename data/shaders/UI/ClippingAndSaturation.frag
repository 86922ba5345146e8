// A picture seen through a sliding mask, with its colours drained or deepened.
#include "include/tinted.glsl"

uniform sampler2D _Clipping;
uniform vec4 _Clipping_ST = vec4(1, 1, 0, 0);
uniform float _Saturation = 1.0;

void main() {
    vec4 picture = Tinted();
    picture.rgb = mix(vec3(dot(picture.rgb, vec3(0.299, 0.587, 0.114))), picture.rgb, _Saturation);
    result = picture * texture(_Clipping, uv2 * _Clipping_ST.xy + _Clipping_ST.zw).a;
}
