// A solid surface that hides whatever is further away.
#pragma blend opaque
#pragma depth write
#include "include/tinted.glsl"

void main() { result = Tinted(); }
