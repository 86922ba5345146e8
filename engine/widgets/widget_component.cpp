/*
 * Finds or makes the rectangle a component works on, and puts a yes-or-no question to an object's
 * enabled components.
 */
#include "engine/widgets/widget_component.h"

#include "engine/scene/type_builder.h"

namespace glint {

Ref<Widget> WidgetComponent::GetWidget() const {
    if (!_widget) _widget = Object()->GetOrAdd<Widget>();
    return _widget;
}

bool AnyEnabled(const SceneObject& object, bool (WidgetComponent::*question)() const) {
    bool any = false;
    // The walk cannot stop early, so `any ||` spares the rest the question after the first yes.
    ForEachEnabled(object, [&](const WidgetComponent& component) { any = any || (component.*question)(); });
    return any;
}

GLINT_COMPONENT(Clip);

}  // namespace glint
