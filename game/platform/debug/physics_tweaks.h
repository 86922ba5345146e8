/// A panel of sliders for tuning the physics in a running level. It is not gated, so it must stay out of shipped
/// scenes.
#pragma once

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"

namespace glint {

class DroppableObject;
class Label;
class Slider;
class Toggle;

struct PhysicsTweaksPanels {
    Ref<Toggle> toggle;
    Ref<SceneObject> panel;

    static void Describe(TypeBuilder<PhysicsTweaksPanels>& type);
};

/// A slider that the scene leaves out is simply not offered.
class PhysicsTweaks final : public Component {
public:
    Ref<SceneObject> controls, model;
    std::vector<PhysicsTweaksPanels> panels;
    Asset<PhysicsMaterial> defaultMaterial, holeBorderMaterial, wallMaterial, heartMaterial, snowCoverMaterial;

    Ref<Slider> gravitySlider, ballGravitySlider, frictionSlider, bouncinessSlider, wallFrictionSlider,
        wallBouncinessSlider, holeBorderFrictionSlider, holeBorderBouncinessSlider, snowCoverFrictionSlider,
        snowCoverBouncinessSlider, heartFrictionSlider, heartBouncinessSlider, heartGravitySlider,
        bouncerMaxSpeedSlider, cannonMinPowerSlider, cannonMaxPowerSlider;
    Ref<Label> gravityValue, ballGravityValue, frictionValue, bouncinessValue, wallFrictionValue, wallBouncinessValue,
        holeBorderFrictionValue, holeBorderBouncinessValue, snowCoverFrictionValue, snowCoverBouncinessValue,
        heartsFrictionValue, heartsBouncinessValue, heartsGravityValue, bouncerMaxSpeedValue, cannonMinPowerValue,
        cannonMaxPowerValue;

    static void Describe(TypeBuilder<PhysicsTweaks>& type);

    void OnShowClicked();
    void OnToggleClicked(Ref<Toggle> toggle);

private:
    void OnStart() override;
    void Bind(Ref<Slider> slider, Ref<Label> label, float present, std::function<void(float)> apply);
    /// The value must last as long as this component.
    void Bind(Ref<Slider> slider, Ref<Label> label, float& value);
    void UpdateHearts();

    std::vector<Ref<DroppableObject>> _droppableObjectsInGame;
};

}  // namespace glint
