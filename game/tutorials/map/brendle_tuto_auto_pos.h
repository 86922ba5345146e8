/// Keeps the pointing hand of the shop keeper's tutorial over the control to press next.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Widget;

class BrendleTutoAutoPos final : public Component {
public:
    /// The spin button and the gold chest.
    Ref<Widget> target1, target2;
    Ref<Widget> hand;

    static void Describe(TypeBuilder<BrendleTutoAutoPos>& type);

    void ChangeTarget() { PointAt(target == target1 ? target2 : target1); }

private:
    void OnStart() override;
    void OnFrame() override;
    void PointAt(Ref<Widget> control);

    Ref<Widget> target;
};

}  // namespace glint
