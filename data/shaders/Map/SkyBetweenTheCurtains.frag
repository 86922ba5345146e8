// The map's sky above the skylines and clear of both aurora curtains: stars alone.
#pragma blend opaque
#pragma vertex "vertex/sky.vert"
#pragma full_size _Stars
#define STARS
#include "include/sky.glsl"
