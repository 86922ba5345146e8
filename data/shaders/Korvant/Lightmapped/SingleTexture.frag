// Solid, flat ground.
#pragma blend opaque
#pragma depth write
#pragma vertex "vertex/ground_flat.vert"
#include "include/land.glsl"

void main() { result = Hazy(Painted()); }
