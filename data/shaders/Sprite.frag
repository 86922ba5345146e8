// The default: a tinted picture over what lies behind.
#pragma keeps_opacity
#include "include/tinted.glsl"

void main() { result = Tinted(); }
