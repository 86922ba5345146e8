/// A value shown as a bar. It is a gauge until made interactable.
#pragma once

#include "engine/scene/signal.h"
#include "engine/widgets/control.h"

namespace glint {

class Slider final : public Control, public DragListener {
public:
    float minValue = 0, maxValue = 1;
    bool vertical = false;  ///< It grows to the right, or upwards.
    Ref<Widget> fill;       ///< Stretched over the value's share of its parent.
    Ref<Widget> handle;     ///< Anchored at the value's place in its parent.
    Signal<float> valueChanged;

    static void Describe(TypeBuilder<Slider>& type);

    Slider() { interactable = false; }

    float Value() const { return Clamped(_value); }
    void SetValue(float value);
    /// From 0 at `minValue` to 1 at `maxValue`.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, _value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

    void Arrange() override;
    bool TakesTouches() const override { return interactable; }

private:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    float Clamped(float value) const { return value > minValue ? std::min(value, maxValue) : minValue; }

    float _value = 0;
};

}  // namespace glint
