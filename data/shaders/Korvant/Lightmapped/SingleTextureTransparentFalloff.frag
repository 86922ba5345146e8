// A soft-edged picture laid on flat ground.
#pragma vertex "vertex/land_flat.vert"
#include "include/land.glsl"

void main() { result = Hazy(Painted()); }
