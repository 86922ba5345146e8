/*
 * Eases a button's tint between its colors and emits its click. Pointer events only set _held;
 * OnLateFrame turns that into _press and _dimming, which set the tint here and, through
 * PressScale, the size at which the canvas draws the branch.
 */
#include "engine/widgets/button.h"

#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/graphic.h"

namespace glint {
namespace {

constexpr float PRESS_SECONDS = 0.05f;
constexpr float RECOVER_SECONDS = 0.12f;

}  // namespace

void ButtonColors::Describe(TypeBuilder<ButtonColors>& type) {
    type.Field("normal", &ButtonColors::normal)
        .Field("pressed", &ButtonColors::pressed)
        .Field("disabled", &ButtonColors::disabled);
}

void Button::Describe(TypeBuilder<Button>& type) {
    type.Extends<Control>()
        .Field("clicked", &Button::clicked)
        .Field("colors", &Button::colors)
        .Field("target", &Button::target)
        .Field("pressedScale", &Button::pressedScale)
        .Method("Click", &Button::Click);
}

void Button::Click() {
    if (Answers()) clicked.Emit();
}

void Button::OnEnable() {
    // Starts at the end value, so a button that does not answer appears dimmed at once instead of
    // fading.
    _dimming = Answers() ? 0 : 1;
    Tint(Lerp(colors.normal, colors.disabled, _dimming));
}

void Button::OnDisable() {
    _held = false;
    _press = 0;
    Tint(Color::White());
}

void Button::OnLateFrame() {
    const bool answers = Answers(), pressed = _held && answers;
    // Real time keeps the easing going at time scale 0. A frame of 0.01 s moves _press by 0.2 when
    // pressing.
    _press = MoveTowards(_press, pressed, Time::RealDelta() / (pressed ? PRESS_SECONDS : RECOVER_SECONDS));
    _dimming = MoveTowards(_dimming, !answers, Time::RealDelta() / RECOVER_SECONDS);
    Tint(Lerp(Lerp(colors.normal, colors.pressed, _press), colors.disabled, _dimming));
}

void Button::Tint(Color tint) {
    if (!target) target = Get<Graphic>();
    if (target) target->tint = tint;
}

GLINT_COMPONENT(Button);

}  // namespace glint
