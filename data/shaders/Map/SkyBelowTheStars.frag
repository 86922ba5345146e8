// The map's sky below the stars and the low curtain, between two regions: the skylines alone.
#pragma blend opaque
#pragma vertex "vertex/sky.vert"
#pragma full_size _MainTex1 _MainTex2
#define SKYLINE
#define BETWEEN_REGIONS
#include "include/sky.glsl"
