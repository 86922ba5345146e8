/// Fades everything drawn below an object as one, such as a pedestal and all that stands on it: each piece keeps
/// its own colour and is drawn that much more transparent.
#pragma once

#include "engine/scene/component.h"

namespace glint {

/// Acts while enabled; one to an object. Branches within branches multiply.
class FadeBranch final : public Component {
public:
    /// From 0, which draws nothing, to 1.
    float opacity = 1;

    static void Describe(TypeBuilder<FadeBranch>& type);
    /// The product of the enabled branches that the object lies in, itself included.
    static float OpacityOf(const SceneObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace glint
