/// Thin lines in the world for developers, drawn by the main camera over everything else it sees.
#pragma once

#include "engine/math/math.h"

namespace glint {

class DrawQueue;

namespace DebugLines {

/// Shown for the present frame, or for that many seconds of game time.
void Add(Vec3 from, Vec3 to, Color color, float seconds = 0);
void AddCircle(Vec3 centre, float radius, Color color);
void Draw(DrawQueue& queue);

}  // namespace DebugLines
}  // namespace glint
