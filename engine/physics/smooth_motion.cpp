/*
 * Records the parent's place before and after a physics step, then draws the child between the two
 * in the late frame.
 */
#include "engine/physics/smooth_motion.h"

#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {

void SmoothMotion::Describe(TypeBuilder<SmoothMotion>& type) {
    // Ahead of whatever moves the parent, and of the trails and particles that follow the child.
    type.ExecutionOrder(-1000)
        .Field("longestStep", &SmoothMotion::longestStep)
        .Field("upright", &SmoothMotion::upright);
}
GLINT_COMPONENT(SmoothMotion);

Vec3 SmoothMotion::ParentPosition() const {
    return Object()->Parent() ? Object()->Parent()->Position() : Object()->Position();
}

void SmoothMotion::OnEnable() { _before = _after = ParentPosition(); }

void SmoothMotion::OnPhysicsStep() {
    // When several steps run in one frame, the last one's start remains.
    _before = ParentPosition();
    _stepped = true;
}

void SmoothMotion::OnFrame() {
    if (std::exchange(_stepped, false)) _after = ParentPosition();
}

void SmoothMotion::OnLateFrame() {
    const Vec3 now = ParentPosition();
    // A place other than the recorded end means the parent moved outside a step, so both ends snap
    // to it.
    if (now != _after || glm::distance(_before, _after) > longestStep) _before = _after = now;
    // From 0 to 0.2, a fraction of 0.5 shows 0.1.
    Object()->SetPosition(Lerp(_before, _after, Time::PhysicsStepFraction()));
    if (upright) Object()->SetRotation({});
}

}  // namespace glint
