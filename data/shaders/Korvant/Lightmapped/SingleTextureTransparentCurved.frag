// A card that rises over the horizon.
#pragma vertex "vertex/land_curved.vert"
#pragma cuts
#include "include/land.glsl"

void main() { result = Hazy(Painted()); }
