/// Spare copies of one effect, so that a burst of hits creates nothing.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace glint {

/// A copy is free while it is inactive: an effect goes back to its pool by deactivating itself.
class GameObjectPool {
public:
    Template prefab;
    int startNumber = 25;
    bool enableCull = false;

    static void Describe(TypeBuilder<GameObjectPool>& type);

    void Init();
    /// An active copy; the pool grows when none is free.
    Ref<SceneObject> Take();
    /// Gives up one free copy, if the pool has grown and `enableCull` is set.
    void Cull();

private:
    Ref<SceneObject> Grow();

    std::vector<Ref<SceneObject>> pool;
    Ref<SceneObject> parent;
};

}  // namespace glint
