#define CURVED
#define SOLID
#include "vertex/land.glsl"
