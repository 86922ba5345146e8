/*
 * Lays this object's widget over the current target every frame, copying size and position, so it
 * follows a control that moves. The hand is moved only when PointAt changes the target.
 */
#include "tutorials/map/brendle_tuto_auto_pos.h"

#include "economy/wheel/wheel_manager.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/widget.h"

namespace glint {

constexpr Vec2 HAND_AT_FIRST{11.1f, -138.9f}, HAND_AT_SECOND{-33.8f, -204.3f};

void BrendleTutoAutoPos::Describe(TypeBuilder<BrendleTutoAutoPos>& type) {
    type.Required("target1", &BrendleTutoAutoPos::target1)
        .Required("target2", &BrendleTutoAutoPos::target2)
        .Required("hand", &BrendleTutoAutoPos::hand);
}
GLINT_COMPONENT(BrendleTutoAutoPos);

// OnFrame reads target without a check, so it has to be set here first. A player whose spin lesson
// is done starts at target2.
void BrendleTutoAutoPos::OnStart() { PointAt(WheelManager::SpinTutorialDone() ? target2 : target1); }

void BrendleTutoAutoPos::OnFrame() {
    Get<Widget>()->SetSizeDelta(target->Size());
    Object()->SetPosition(target->Object()->Position());
}

void BrendleTutoAutoPos::PointAt(Ref<Widget> control) {
    target = control;
    hand->SetAnchoredPosition(control == target1 ? HAND_AT_FIRST : HAND_AT_SECOND);
}

}  // namespace glint
