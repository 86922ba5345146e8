/*
 * Fades a canvas group towards a requested alpha, starting from wherever the last fade had brought
 * it.
 */
#include "ui/level_dialogs/continue_balls_deal.h"

#include "engine/animation/tween.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas_group.h"

namespace glint {

void ContinueBallsDeal::Describe(TypeBuilder<ContinueBallsDeal>& type) {
    type.Field("curve", &ContinueBallsDeal::curve).Field("time", &ContinueBallsDeal::time);
}
GLINT_COMPONENT(ContinueBallsDeal);

void ContinueBallsDeal::Conceal() {
    if (const auto group = Get<CanvasGroup>()) group->alpha = 0;
    // No real alpha is negative, so the next request is never taken for a repeat.
    lastTarget = -1;
}

void ContinueBallsDeal::SetActive(float target) {
    if (std::exchange(lastTarget, target) == target) return;
    StopAllRoutines();
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    const float from = group->alpha;
    // Time shrinks with the distance left: from 0.5 to 1 takes half of `time`.
    StartRoutine(Tween(
        time * std::abs(target - from), [=](float t) { group->alpha = Lerp(from, target, t); }, curve));
}

}  // namespace glint
