#define SOLID
#include "vertex/land.glsl"
