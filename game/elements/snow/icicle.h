/// An icicle, which breaks when it is hit or when the element that it hangs on is destroyed.
#pragma once

#include "elements/base/mortal_object.h"

namespace glint {

class Icicle final : public MortalObject {
public:
    Ref<MortalObject> parent;

    static void Describe(TypeBuilder<Icicle>& type);

    void OnStart() override;

private:
    void BounceSoundEffect(Vec2 contactPoint, Vec2 incomingVelocity) override;
    void OnObjectDestroyed(Ref<MortalObject> destroyed);
};

}  // namespace glint
