/// Makes the element on the same object answer a ball with a flash and a pop of its picture. Its collider stays put.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

class Renderer;

class HitPop final : public Component {
public:
    /// How much larger the picture gets.
    float swell = 0.3f;
    float seconds = 0.35f;
    /// An effect whose particles are given `color`.
    Template flash;
    Color color;

    static void Describe(TypeBuilder<HitPop>& type);

    void Play(Ref<Renderer> picture);
    void OnDisable() override;

private:
    Ref<Renderer> _picture;
};

}  // namespace glint
