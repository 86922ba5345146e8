// What every fragment shader starts from. Textures, `color` and `result` are premultiplied by alpha.
in vec2 uv;
in vec4 color;
in vec2 uv2;
in vec4 tangent;
in vec3 world;

uniform sampler2D _MainTex;
uniform float Time;       // Game seconds.
uniform vec2 ScreenSize;  // Pixels of the picture being drawn.

out vec4 result;

// Colour properties are not premultiplied; pass them through this.
vec4 Premultiplied(vec4 straight) { return vec4(straight.rgb * straight.a, straight.a); }

// Leans towards the larger mip level, which keeps small sprites crisp.
vec4 Sample(sampler2D picture, vec2 at) { return texture(picture, at, -0.4); }
