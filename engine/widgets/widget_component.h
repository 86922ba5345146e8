/// The base of everything that works on a widget's rectangle, and the ways in which the toolkit calls on it.
#pragma once

#include "engine/widgets/widget.h"

namespace glint {

class WidgetComponent : public Component {
public:
    /// The rectangle of this object. One that has none is given one that fills its parent.
    Ref<Widget> GetWidget() const;

    /// Layout, from the top down: first the widget's own size is fitted, then its children are arranged.
    virtual void Fit() {}
    virtual void Arrange() {}
    /// The size that its content asks for; 0 when it has no wish.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }

    /// Whether a touch within the rectangle lands here rather than on what lies behind.
    virtual bool TakesTouches() const { return false; }
    /// Whether the children are seen, and touched, only within the rectangle.
    virtual bool ClipsChildren() const { return false; }

protected:
    void OnCreate() override { GetWidget(); }

private:
    mutable Ref<Widget> _widget;
};

/// Shows its children only within its rectangle, which must be upright on the screen.
class Clip final : public WidgetComponent {
public:
    bool ClipsChildren() const override { return true; }
};

/// Calls `action` with each enabled component of the object that is a `T`. It must add and remove none.
template <class T = WidgetComponent>
void ForEachEnabled(const SceneObject& object, auto&& action) {
    for (const Ref<Component>& component : object.Components()) {
        if (T* match = component->IsEnabled() ? dynamic_cast<T*>(component.Get()) : nullptr) action(*match);
    }
}

/// Whether an enabled component of the object answers yes.
bool AnyEnabled(const SceneObject& object, bool (WidgetComponent::*question)() const);

}  // namespace glint
