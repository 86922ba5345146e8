// A solid that bends to the horizon, untouched by light or haze.
#pragma blend opaque
#pragma depth write
#pragma vertex "vertex/ground_curved.vert"
#include "include/land.glsl"

void main() { result = Painted(); }
