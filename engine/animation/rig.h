/// Ties a controller's properties to the objects and fields below one animator.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/ref.h"

namespace glint {

class Rig {
public:
    /// A property's four channels, as found on some object.
    struct Binding {
        Ref<Entity> target;
        std::function<Vec4()> read;  ///< None for a sprite.
        std::function<void(const Vec4&)> write;
    };

    /// The controller must outlive the rig.
    Rig(Ref<SceneObject> root, const AnimatorController& controller);

    /// Finds the properties that are still missing, and takes their present values as their rest values.
    void Bind();
    const Pose& RestPose() const { return _rest; }
    /// Writes the driven channels.
    void Apply(const Pose& pose);
    /// Undoes whatever was posed from the rest values, so that another controller finds the same ones.
    void Relax();

    std::vector<const AnimatorController::Property*> Missing() const;

private:
    Ref<SceneObject> _root;
    const AnimatorController& _controller;
    std::vector<Binding> _bindings;
    Pose _rest;
};

}  // namespace glint
