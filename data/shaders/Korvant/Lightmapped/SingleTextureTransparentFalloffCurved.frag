// A soft-edged picture laid on bent ground.
#pragma vertex "vertex/land_curved.vert"
#include "include/land.glsl"

void main() { result = Hazy(Painted()); }
