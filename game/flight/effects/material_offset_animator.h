/// Scrolls the main texture of its object's renderer.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Renderer;

class MaterialOffsetAnimator final : public Component {
public:
    /// Seconds after which it jumps back. It moves only during the first second of each period.
    float period = 1;
    /// How far the texture moves in that second.
    Vec2 offset;
    Vec2 currentOffset;

    static void Describe(TypeBuilder<MaterialOffsetAnimator>& type);

    void AddOffset(Vec2 extra) { _extraOffset += extra; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Renderer> _renderer;
    float _elapsed = 0;
    Vec2 _extraOffset;
};

}  // namespace glint
