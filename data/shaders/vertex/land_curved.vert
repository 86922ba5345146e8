#define CURVED
#include "vertex/land.glsl"
