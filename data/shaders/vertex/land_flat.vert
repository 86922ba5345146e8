#include "vertex/land.glsl"
