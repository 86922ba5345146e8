// The map's sky above the skylines, where an aurora curtain may hang: stars and curtain.
#pragma blend opaque
#pragma vertex "vertex/sky.vert"
#pragma full_size _Stars _Aurora
#define STARS
#define CURTAIN
#include "include/sky.glsl"
