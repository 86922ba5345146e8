/// Turns a level file's "spin", "swing", "slide", "travel" and "pivot" into objects that carry pieces.
#pragma once

#include "elements/levels/frame.h"
#include "elements/levels/node.h"

namespace glint::levels {

/// Adds a carrier for each of the entry's motions, one inside the other, and gives the one that takes its pieces.
Node& AddCarriers(const Data& entry, const Frame& frame, Node& parent);

/// The entry's "travel", if that has no shape of its own: its pieces then follow one another along theirs.
std::optional<Data> Procession(const Data& entry);
/// Sends a child of a spline object around that spline, from that fraction of the way.
void JoinProcession(const Data& travel, float fraction, Node& piece);

}  // namespace glint::levels
