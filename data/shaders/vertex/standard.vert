#include "vertex/inputs.glsl"

void main() { Emit(aPosition); }
