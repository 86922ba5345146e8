/// How a surface grips and bounces.
#pragma once

#include "engine/scene/resources.h"

namespace glint {

class Data;

/// Shared by name among colliders; an edit applies to all of them from the next step. Two surfaces mix to the
/// geometric mean of their frictions and the greater of their bouncinesses. The defaults stand in for no material.
struct PhysicsMaterial {
    float friction = 0.1f;
    float bounciness = 0.2f;

    /// From the "materials" of the project's "physics" settings.
    static Asset<PhysicsMaterial> Load(const std::string& name);
    static PhysicsMaterial FromData(const Data& data);
};

}  // namespace glint
