/// The continue offer's discount badge, which fades in and out as packs are chosen.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

class ContinueBallsDeal final : public Component {
public:
    Curve curve{Ease::Linear};
    /// Seconds for the whole way.
    float time = 0.5f;

    static void Describe(TypeBuilder<ContinueBallsDeal>& type);

    /// Fades to that alpha.
    void SetActive(float target);

private:
    void OnCreate() override { Conceal(); }
    /// A fade that is cut short must not leave the badge half there for the next offer.
    void OnDisable() override { Conceal(); }
    void Conceal();

    float lastTarget = -1;
};

}  // namespace glint
