// A picture with soft edges on a mesh.
#include "include/tinted.glsl"

void main() { result = Tinted(); }
