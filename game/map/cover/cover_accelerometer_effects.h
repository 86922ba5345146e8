/// Sways two layers of the cover with the device's tilt.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class CoverAccelerometerEffects final : public Component {
public:
    Ref<SceneObject> nearObject, farObject;
    float nearObjectAmplitude = 0, farObjectAmplitude = 0;

    static void Describe(TypeBuilder<CoverAccelerometerEffects>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 _nearRest, _farRest;
};

}  // namespace glint
