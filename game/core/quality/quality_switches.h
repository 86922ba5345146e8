/// Small components that trade looks for speed.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace glint {

/// Gives the heroine's model cheaper materials at the lowest quality. Its renderer has at least five.
class VessaOptimization final : public Component {
    void OnCreate() override;
};

/// For a developer control: switches a set of objects, to see what they cost.
class ObjectsDeactivation final : public Component {
public:
    std::vector<Ref<SceneObject>> game_objects;
    /// Also switches the objects tagged "Performance", which then take the place of the list.
    bool others = false;

    static void Describe(TypeBuilder<ObjectsDeactivation>& type);

    void ChangeObjectsStatus();
};

/// For a developer control: puts goals and other breakable elements at two depths, so that each group is drawn
/// together.
class ReducePasses final : public Component {
public:
    static void Describe(TypeBuilder<ReducePasses>& type);

    void Reduce();
};

}  // namespace glint
