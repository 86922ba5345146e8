/// Sits on a level's root and lists the bricks that must be bent to fit their curves.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace glint {

class CollisionableObject;

class TilesToBend final : public Component {
public:
    std::vector<Ref<CollisionableObject>> tileList;

    static void Describe(TypeBuilder<TilesToBend>& type);

    /// Once, as the level is loaded.
    void Init();
};

}  // namespace glint
