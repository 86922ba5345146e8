/// A rim between two holes, which rings and shines when a ball strikes it.
#pragma once

#include "elements/base/unbreakable_object.h"

namespace glint {

class HoleLimitObject final : public UnbreakableObject {
public:
    /// Sprites whose material has "_Amount".
    Ref<SceneObject> shine, inverseShine;

    static void Describe(TypeBuilder<HoleLimitObject>& type);

    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    void OnStart() override;

private:
    Routine AnimateShine();
    void SetShine(float strength) const;

    Ref<SpriteRenderer> normalRenderer, inverseRenderer;
    /// The shine is rising or holding; only a fading one gives way to the next.
    bool animating = false;
};

}  // namespace glint
