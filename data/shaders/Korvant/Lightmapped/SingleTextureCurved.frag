// Solid ground that bends to the horizon.
#pragma blend opaque
#pragma depth write
#pragma vertex "vertex/ground_curved.vert"
#include "include/land.glsl"

void main() { result = Hazy(Painted()); }
