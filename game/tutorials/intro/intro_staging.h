/// The lighting of a character intro.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

class Image;
class IntroTutorial;

/// Darkens the scenery behind the characters while they speak.
class CinematicUtil final : public Component {
public:
    Ref<IntroTutorial> introTutorial;
    Ref<SceneObject> fullScreenMask;
    /// Out of 255.
    float targetAlphaMask = 110;
    float animationDuration = 1.6f;
    Curve animationCurve{Ease::InOutSine};

    static void Describe(TypeBuilder<CinematicUtil>& type);

    void HideMask();

private:
    void OnStart() override;

    void ShowMask();
    Routine Fade(bool in);

    Ref<Image> opacityMaskImage;
    bool _hiding = false;
};

/// The sheen on the ground, which only narrow screens have room for.
class GroundReflection final : public Component {
    void OnStart() override;
    void Vanish();
};

}  // namespace glint
