/// A group of elements on a hinge, which turns as one when balls hit it and shines while the player aims.
#pragma once

#include "engine/animation/curve.h"
#include "engine/render/assets.h"
#include "engine/scene/component.h"

namespace glint {

class CollisionableObject;

enum class PinLayer { PIN_1, PIN_2, PIN_3 };

/// Its object has a `Body` and a `HingeJoint`; the elements are below it.
class PinPivot final : public Component {
public:
    float rotationDrag = 3;
    PinLayer layer = PinLayer::PIN_1;
    /// The element at the hinge, which does not shine.
    Ref<CollisionableObject> pinCentre;
    MaterialPtr shineMaterial, shineMaterialPaintable;
    float animationTime = 3;
    Curve alphaAnimation, rotationAnimation;

    static void Describe(TypeBuilder<PinPivot>& type);

    /// Welds the elements to the hinge. Once, before it starts.
    void Configure();
    void StartGlow(float delay);
    void StopGlow();

    void OnStart() override;

private:
    Routine AnimateShine(float delay);
    Routine FadeOut();
    void SetShine(std::string_view property, float value) const;

    MaterialPtr shineMaterialInstance, shineMaterialInstancePaintable;
};

}  // namespace glint
