// Adds light: glows, sparks and flares.
#pragma blend additive
#include "include/tinted.glsl"

void main() { result = Tinted(); }
