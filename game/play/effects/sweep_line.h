/// Lets the scene tie things to a curtain of sparks as it sweeps over the board.
#pragma once

#include "engine/scene/signal.h"

namespace glint {

class SweepLine final : public Component {
public:
    Signal<> began;
    /// Every frame, with its height in the world.
    Signal<float> moved;

    static void Describe(TypeBuilder<SweepLine>& type);

private:
    void OnStart() override { began.Emit(); }
    void OnLateFrame() override { moved.Emit(Object()->Position().y); }
};

}  // namespace glint
