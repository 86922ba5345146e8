/// The tongue above the prize wheel, which every peg between two sections flicks aside.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace glint {

class BrendlePopover;

class WheelPointer final : public Component {
public:
    Ref<BrendlePopover> dialog;
    float flickDegrees = 28;
    float returnDegreesPerSecond = 170;

    static void Describe(TypeBuilder<WheelPointer>& type);

private:
    void OnStart() override { _section = SectionBelow(); }
    void OnLateFrame() override;
    int SectionBelow() const;

    int _section = 0;
    float _angle = 0;
};

}  // namespace glint
