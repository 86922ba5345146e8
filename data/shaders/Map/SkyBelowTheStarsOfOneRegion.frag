// The map's sky below the stars and the low curtain, within a region: its skyline alone.
#pragma blend opaque
#pragma vertex "vertex/sky.vert"
#pragma full_size _MainTex1
#define SKYLINE
#include "include/sky.glsl"
