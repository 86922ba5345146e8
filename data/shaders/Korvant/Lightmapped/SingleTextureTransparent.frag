// A card that stands on flat ground.
#pragma vertex "vertex/land_flat.vert"
#pragma cuts
#include "include/land.glsl"

void main() { result = Hazy(Painted()); }
