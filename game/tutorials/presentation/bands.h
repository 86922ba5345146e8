/// The two cinema bars that slide in for an intro, with the skip button.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

class Widget;

class Bands final : public Component {
public:
    /// Stretched along the top and the bottom edge.
    Ref<Widget> upperBand;
    Ref<Widget> lowerBand;
    float height = 72;
    float duration = 1.6f;
    Curve animationCurve;
    Ref<SceneObject> skipIntroButton;

    static void Describe(TypeBuilder<Bands>& type);

    void ShowBands();
    /// Ends by switching the object off.
    void HideBands();

private:
    void OnStart() override;
    bool CanSlide() const;
    Routine SlideIn();
    Routine SlideOut();
    void SetDepth(float depth);

    bool bandsShowed = false;
};

}  // namespace glint
