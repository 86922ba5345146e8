/*
 * Each late frame this finds which section of the wheel lies under the pointer, throws the tongue
 * to its full angle when that section has changed, and otherwise lets it fall back at a steady
 * rate to rest at zero.
 */
#include "economy/wheel/wheel_pointer.h"

#include <algorithm>

#include "economy/wheel/brendle_popover.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {

void WheelPointer::Describe(TypeBuilder<WheelPointer>& type) {
    type.Required("dialog", &WheelPointer::dialog)
        .Field("flickDegrees", &WheelPointer::flickDegrees)
        .Field("returnDegreesPerSecond", &WheelPointer::returnDegreesPerSecond);
}
GLINT_COMPONENT(WheelPointer);

void WheelPointer::OnLateFrame() {
    const int section = SectionBelow();
    const bool flicked = std::exchange(_section, section) != section;
    _angle = flicked ? flickDegrees : std::max(0.f, _angle - returnDegreesPerSecond * Time::Delta());
    Object()->SetLocalEuler({0, 0, _angle});
}

int WheelPointer::SectionBelow() const {
    const std::vector<float>& starts = dialog->wheelSectionAngles;
    const float shown = -dialog->wheel->LocalEuler().z;
    // The distance wraps into 0 to 360, so the smallest belongs to the section begun last: with
    // starts 0, 90 and 180 and 100 shown, the distances are 100, 10 and 280, which gives index 1.
    const auto degreesPast = [shown](float start) { return Repeat(shown - start, 360); };
    return static_cast<int>(std::ranges::min_element(starts, {}, degreesPast) - starts.begin());
}

}  // namespace glint
