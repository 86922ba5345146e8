/*
 * Acts out small scenes with creatures in ice, driven by fixed delays and by calls from the
 * templates. A cover changes in two separate stages, cracking and freeing, and the last component
 * plays one stage on each of its two covers.
 */
#include "tutorials/props/creature_props.h"

#include "elements/creatures/flurrik_hole.h"
#include "engine/animation/animator.h"
#include "engine/scene/type_builder.h"

namespace glint {

namespace {

constexpr float TIME_TO_CRACK = 1.5f, TIME_TO_BREAK = 2.2f, ROCKING_TIME = 1.2f;
constexpr Vec3 CRACKED_SINK{0, -0.264f, 0};
constexpr float FREED_HEIGHT = 0.2f;

}  // namespace

void FlurriksTutorial::Describe(TypeBuilder<FlurriksTutorial>& type) {
    type.Required("flurrik", &FlurriksTutorial::flurrik).Method("FlurrikJump", &FlurriksTutorial::FlurrikJump);
}
GLINT_COMPONENT(FlurriksTutorial);

void FlurriksTutorial::OnStart() { flurrik->Idle(); }

void FlurriksTutorial::FlurrikJump() { flurrik->JumpAndStop(); }

void HoleCoverTutorial::Describe(TypeBuilder<HoleCoverTutorial>& type) {
    type.Required("child", &HoleCoverTutorial::child)
        .Required("iceCube", &HoleCoverTutorial::iceCube)
        .Required("iceCubeBroken", &HoleCoverTutorial::iceCubeBroken)
        .Required("flurrik", &HoleCoverTutorial::flurrik);
}
GLINT_COMPONENT(HoleCoverTutorial);

void HoleCoverTutorial::OnCreate() { _animator = Get<Animator>(); }

void HoleCoverTutorial::HitAnim() {
    iceCube->SetActive(false);
    iceCubeBroken->SetActive(true);
    flurrik->IceIdleAndStop(ROCKING_TIME);
    // Relative to the present place, so a second hit would sink it by another 0.264.
    child->SetLocalPosition(child->LocalPosition() + CRACKED_SINK);
    _animator->SetEnabled(true);
    _animator->Play("HoleCoverBreakSoft");
    // The animator is switched off just as the creature's rocking ends. The timer is not cancelled
    // by a later hit, which would then be cut short by the earlier one.
    StopAnimator(ROCKING_TIME);
}

void HoleCoverTutorial::StopAnimator(float delay) {
    After(delay, [this] { _animator->SetEnabled(false); });
}

void HoleCoverTutorial::DieAnim() {
    const Vec3 place = Object()->LocalPosition();
    // Sets the height outright and keeps x and z, unlike the relative sinking in HitAnim.
    Object()->SetLocalPosition({place.x, FREED_HEIGHT, place.z});
    flurrik->JumpAndStop();
    iceCubeBroken->SetActive(false);
    // Taken by index, so the order of the template's children matters.
    Object()->Child(0)->SetLocalPosition({0, 0, 0});
}

void FlurriksHolesTutorial::Describe(TypeBuilder<FlurriksHolesTutorial>& type) {
    type.Required("cover1", &FlurriksHolesTutorial::cover1).Required("cover2", &FlurriksHolesTutorial::cover2);
}
GLINT_COMPONENT(FlurriksHolesTutorial);

// The delays add up: the first cover cracks at 1.5 s and the second breaks at 3.7 s, a second
// after the first has stopped rocking.
Routine FlurriksHolesTutorial::Animations() {
    co_await Seconds(TIME_TO_CRACK);
    cover1->HitAnim();
    co_await Seconds(TIME_TO_BREAK);
    cover2->DieAnim();
}

}  // namespace glint
