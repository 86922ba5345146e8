// The map's sky, between two regions: one skyline fades into the next one's.
#pragma blend opaque
#pragma vertex "vertex/sky.vert"
#pragma full_size _MainTex1 _MainTex2 _Stars _Aurora
#define SKYLINE
#define STARS
#define CURTAIN
#define BETWEEN_REGIONS
#include "include/sky.glsl"
