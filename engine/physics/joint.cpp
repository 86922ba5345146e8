/*
 * Describes the joints' fields by name to the type builder, and keeps a joint registered with the
 * physics world's solver from the moment it is enabled until it is disabled.
 */
#include "engine/physics/joint.h"

#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/type_builder.h"

namespace glint {

void Joint::Describe(TypeBuilder<Joint>& type) {
    type.Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("autoAnchor", &Joint::autoAnchor)
        .Field("connectedAnchor", &Joint::connectedAnchor);
}

void Joint::OnEnable() { PhysicsWorld::Get().solver.Add(*this); }
void Joint::OnDisable() { PhysicsWorld::Get().solver.Remove(*this); }

void WeldJoint::Describe(TypeBuilder<WeldJoint>& type) {
    // Only the two fields that `Joint` lacks are named here.
    type.Extends<Joint>().Field("frequency", &WeldJoint::frequency).Field("dampingRatio", &WeldJoint::dampingRatio);
}

GLINT_COMPONENT(HingeJoint);
GLINT_COMPONENT(WeldJoint);

}  // namespace glint
