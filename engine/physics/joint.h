/// Joints, which tie the `Body` of their object to another or to the world.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Body;

/// The fields are read when the joint takes hold: in the first step after it is enabled and both bodies are live, and
/// again whenever either body has been teleported. The two bodies do not collide with each other.
class Joint : public Component {
public:
    /// Left unset, the joint holds on to the world.
    Ref<Body> connectedBody;
    /// In this object's local units.
    Vec2 anchor;
    /// Holds the other side wherever `anchor` lies at the time, in place of `connectedAnchor`.
    bool autoAnchor = true;
    /// Local to the connected body's object, or in the world.
    Vec2 connectedAnchor;

    static void Describe(TypeBuilder<Joint>& type);

    void OnEnable() override;
    void OnDisable() override;
};

/// Lets the body turn freely about the anchor.
class HingeJoint final : public Joint {};

/// Keeps both place and angle.
class WeldJoint final : public Joint {
public:
    /// Of the springiness, in hertz. Zero, or more than the physics step can follow, is rigid.
    float frequency = 0;
    float dampingRatio = 1;

    static void Describe(TypeBuilder<WeldJoint>& type);
};

}  // namespace glint
