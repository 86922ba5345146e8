/// The base of the widgets that the player operates: buttons and sliders.
#pragma once

#include "engine/widgets/pointer.h"
#include "engine/widgets/widget_component.h"

namespace glint {

class Control : public WidgetComponent, public PointerListener {
public:
    bool interactable = true;

    static void Describe(TypeBuilder<Control>& type);

    /// Live, interactable, and in no group that is not.
    bool Answers() const;
    void SetInteractable(bool value) { interactable = value; }
};

}  // namespace glint
