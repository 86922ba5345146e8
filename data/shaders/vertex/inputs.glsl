// What every vertex shader receives and hands on. Positions arrive in world space.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv2;
layout(location = 4) in vec4 aTangent;
layout(location = 5) in vec4 aCuts;  // Nothing is drawn where one is negative.

uniform mat4 WorldToClip;
uniform mat4 WorldToView;  // The camera looks along +z.
uniform vec4 _MainTex_ST = vec4(1, 1, 0, 0);

out vec2 uv;
out vec4 color;
out vec2 uv2;
out vec4 tangent;
out vec3 world;
out vec4 clip;  // `gl_Position`, from which a fragment finds its pixel. Hand it on again after moving that.

void Emit(vec3 position) {
    uv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    color = vec4(aColor.rgb * aColor.a, aColor.a);
    uv2 = aUv2;
    tangent = aTangent;
    world = position;
    gl_Position = WorldToClip * vec4(position, 1.0);
    clip = gl_Position;
#ifdef GL_EXT_clip_cull_distance
    gl_ClipDistance[0] = aCuts.x;
    gl_ClipDistance[1] = aCuts.y;
    gl_ClipDistance[2] = aCuts.z;
    gl_ClipDistance[3] = aCuts.w;
#endif
}
