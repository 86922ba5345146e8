// Water on flat ground.
#pragma vertex "vertex/land_flat.vert"
#include "include/water.glsl"

void main() { result = Water(); }
