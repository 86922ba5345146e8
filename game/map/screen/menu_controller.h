/// The map's HUD, whose buttons have no size until the cover is over.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

struct SpecialOffer;

class MenuController final : public Component {
public:
    Ref<SceneObject> LivesBtn, CoinsBtn, WheelBtn, Others;
    /// Says that something in the store is going cheap.
    Ref<SceneObject> OfferIcon;
    /// The buttons' scale as they come in; both end at 1.
    Curve sizeCurveX{Ease::OutBack}, sizeCurveY{Ease::OutBack};
    float timeAnimation = 0.5f;
    Ref<SceneObject> villagersParent;

    static void Describe(TypeBuilder<MenuController>& type);

    /// From the HUD's first showing to the end of the run. Until then the map takes no taps.
    static bool& menuShowed();

    void SnowMenuButtons(bool animate);
    /// Never hides it.
    void ShowOfferIcon();
    /// A special offer takes the offer icon's place.
    void ShowSpecialOfferButton(bool show, const SpecialOffer* offer = nullptr);
    void SwitchPeople();

private:
    void OnCreate() override { OfferIcon->SetActive(false); }
    void OnStart() override;
    Routine ScaleIn(float seconds);
};

}  // namespace glint
