/// Keeps a perspective camera seeing as far to the sides on a narrow screen as on a wide one.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Camera;

/// Its camera's `fieldOfView` is taken as set for 16:9. On a narrower screen the view opens upwards and downwards
/// until it is as wide again, so that what stands at the sides of the picture stays clear of the corners' buttons.
class ViewWidthFitter final : public Component {
public:
    static void Describe(TypeBuilder<ViewWidthFitter>& type);

    /// The field of view that shows at `aspect` what `wideFieldOfView` shows across at 16:9.
    static float FieldOfViewFor(float wideFieldOfView, float aspect);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Camera> camera;
    float wideFieldOfView = 0, fittedAspect = 0;
};

}  // namespace glint
