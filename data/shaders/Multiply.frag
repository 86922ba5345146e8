// Darkens what lies behind: shadows and stains.
#pragma blend multiply
#include "include/tinted.glsl"

void main() { result = Tinted(); }
