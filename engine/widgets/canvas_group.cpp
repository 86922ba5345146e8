/*
 * Folds group settings over an object and its ancestors by recursion: alphas multiply, permissions
 * must all hold, and a disabled group counts as absent.
 */
#include "engine/widgets/canvas_group.h"

#include "engine/scene/type_builder.h"

namespace glint {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksTouches", &CanvasGroup::blocksTouches);
}

float CanvasGroup::OwnAlpha(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
    return group && group->IsEnabled() ? Clamp01(group->alpha) : 1;
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
    // Alphas of 0.5 here and 0.5 on the parent give 0.25. An object without a parent ends the
    // recursion with 1.
    return OwnAlpha(object) * (object.Parent() ? AlphaOf(*object.Parent()) : 1);
}

bool CanvasGroup::AllAllow(const SceneObject& object, bool CanvasGroup::*permission) {
    const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
    if (group && group->IsEnabled() && !(*group.*permission)) return false;
    return !object.Parent() || AllAllow(*object.Parent(), permission);
}

GLINT_COMPONENT(CanvasGroup);

}  // namespace glint
