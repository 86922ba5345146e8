// What every fragment shader starts from. Textures, `color` and `result` are premultiplied by alpha.
in vec2 uv;
in vec4 color;
in vec2 uv2;
in vec4 tangent;
in vec3 world;
in vec4 clip;  // Where the vertex shader put this pixel, before the division by w.

uniform sampler2D _MainTex;
uniform float Time;       // Game seconds.
uniform vec2 ScreenSize;  // Pixels of the picture being drawn.

out vec4 result;

// Colour properties are not premultiplied; pass them through this.
vec4 Premultiplied(vec4 straight) { return vec4(straight.rgb * straight.a, straight.a); }

// This pixel's centre, from the bottom left of the picture being drawn. Use it rather than the fragment's own
// coordinate, which counts from the corner of the surface, and so is off by the bars beside a letterboxed picture, and
// whose rows some renderers number from the top of a window after drawing into a texture.
vec2 ScreenPixel() { return (clip.xy / clip.w * 0.5 + 0.5) * ScreenSize; }

// Leans towards the larger mip level, which keeps small sprites crisp.
vec4 Sample(sampler2D picture, vec2 at) { return texture(picture, at, -0.4); }
