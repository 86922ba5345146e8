// The map's sky within a region, where only its own skyline shows.
#pragma blend opaque
#pragma vertex "vertex/sky.vert"
#pragma full_size _MainTex1 _Stars _Aurora
#define SKYLINE
#define STARS
#define CURTAIN
#include "include/sky.glsl"
