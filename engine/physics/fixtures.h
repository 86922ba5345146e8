/// Turns outlines into the solver's fixtures. Internal to the physics module.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/outline.h"

class b2Body;
class b2Fixture;

namespace glint {

struct Pose;

Outline RelativeTo(const Pose& pose, Outline outline);
/// Equal but for the rounding that moving a shape around brings.
bool SameShape(const Outline& a, const Outline& b);
std::vector<b2Fixture*> CreateFixtures(b2Body& body, const Outline& outline, std::uintptr_t userData);

}  // namespace glint
