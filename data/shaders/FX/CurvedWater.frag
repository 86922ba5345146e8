// Water on bent ground.
#pragma vertex "vertex/land_curved.vert"
#include "include/water.glsl"

void main() { result = Water(); }
