/// Fades, or shuts off from touches, all the widgets of a branch at once.
#pragma once

#include "engine/widgets/widget_component.h"

namespace glint {

class CanvasGroup final : public WidgetComponent {
public:
    float alpha = 1;            ///< Counts as 0 to 1. An invisible group still takes touches.
    bool interactable = true;   ///< False: buttons and sliders below do not answer.
    bool blocksTouches = true;  ///< False: touches pass through the whole branch.

    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// Of the group on this very object; 1 without one.
    static float OwnAlpha(const SceneObject& object);
    /// What all the groups on and above an object make of it.
    static float AlphaOf(const SceneObject& object);
    static bool AllAllow(const SceneObject& object, bool CanvasGroup::*permission);
};

}  // namespace glint
