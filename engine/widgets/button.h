/// A rectangle that presses in under a finger and reports the click. It needs no picture to be touched.
#pragma once

#include "engine/scene/signal.h"
#include "engine/widgets/control.h"

namespace glint {

class Graphic;

/// The tints of a button's states.
struct ButtonColors {
    Color normal{1, 1, 1, 1};
    Color pressed{0.86f, 0.84f, 0.88f, 1};
    Color disabled{0.68f, 0.68f, 0.74f, 1};

    static void Describe(TypeBuilder<ButtonColors>& type);
};

class Button final : public Control {
public:
    Signal<> clicked;
    ButtonColors colors;
    Ref<Graphic> target;         ///< What is tinted; by default the graphic on this object.
    float pressedScale = 0.93f;  ///< 1 for a button that should keep still, such as a backdrop.

    static void Describe(TypeBuilder<Button>& type);

    /// Acts as a tap would: nothing happens unless the button answers.
    void Click();
    /// The scale at which its branch is drawn just now.
    float PressScale() const { return Lerp(1, pressedScale, _press); }
    bool TakesTouches() const override { return true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnPointerDown(const PointerEvent&) override { _held = true; }
    void OnPointerUp(const PointerEvent&) override { _held = false; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void Tint(Color tint);

    bool _held = false;
    float _press = 0, _dimming = 0;  ///< How far it has eased into each state.
};

}  // namespace glint
