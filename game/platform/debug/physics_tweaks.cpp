/*
 * Connects sliders to live physics values so that a level can be tuned while it runs. OnStart
 * pairs each slider and its label with a material field, a shared gameplay value or the world's
 * gravity. From then on, moving a slider writes the value first and then refreshes the label.
 * Toggles choose which page of sliders is visible, and a button flips the controls and the model.
 */
#include "platform/debug/physics_tweaks.h"

#include "elements/bodies/droppable_object.h"
#include "elements/gadgets/bouncer_object.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "flight/balls/ball.h"
#include "flight/cannon/cannon.h"
#include "platform/debug/debug_switches.h"

namespace glint {

void PhysicsTweaksPanels::Describe(TypeBuilder<PhysicsTweaksPanels>& type) {
    // Both members must be set in each page, because they are used without a check.
    type.Field("toggle", &PhysicsTweaksPanels::toggle).Field("panel", &PhysicsTweaksPanels::panel);
}

// The fields are registered as optional. A missing slider, label or material is passed over when
// binding, so a scene can offer just some of the controls.
void PhysicsTweaks::Describe(TypeBuilder<PhysicsTweaks>& type) {
    type.Field("controls", &PhysicsTweaks::controls)
        .Field("model", &PhysicsTweaks::model)
        .Field("panels", &PhysicsTweaks::panels)
        .Field("defaultMaterial", &PhysicsTweaks::defaultMaterial)
        .Field("holeBorderMaterial", &PhysicsTweaks::holeBorderMaterial)
        .Field("wallMaterial", &PhysicsTweaks::wallMaterial)
        .Field("heartMaterial", &PhysicsTweaks::heartMaterial)
        .Field("snowCoverMaterial", &PhysicsTweaks::snowCoverMaterial)
        .Field("gravitySlider", &PhysicsTweaks::gravitySlider)
        .Field("gravityValue", &PhysicsTweaks::gravityValue)
        .Field("ballGravitySlider", &PhysicsTweaks::ballGravitySlider)
        .Field("ballGravityValue", &PhysicsTweaks::ballGravityValue)
        .Field("frictionSlider", &PhysicsTweaks::frictionSlider)
        .Field("frictionValue", &PhysicsTweaks::frictionValue)
        .Field("bouncinessSlider", &PhysicsTweaks::bouncinessSlider)
        .Field("bouncinessValue", &PhysicsTweaks::bouncinessValue)
        .Field("wallFrictionSlider", &PhysicsTweaks::wallFrictionSlider)
        .Field("wallFrictionValue", &PhysicsTweaks::wallFrictionValue)
        .Field("wallBouncinessSlider", &PhysicsTweaks::wallBouncinessSlider)
        .Field("wallBouncinessValue", &PhysicsTweaks::wallBouncinessValue)
        .Field("holeBorderFrictionSlider", &PhysicsTweaks::holeBorderFrictionSlider)
        .Field("holeBorderFrictionValue", &PhysicsTweaks::holeBorderFrictionValue)
        .Field("holeBorderBouncinessSlider", &PhysicsTweaks::holeBorderBouncinessSlider)
        .Field("holeBorderBouncinessValue", &PhysicsTweaks::holeBorderBouncinessValue)
        .Field("snowCoverFrictionSlider", &PhysicsTweaks::snowCoverFrictionSlider)
        .Field("snowCoverFrictionValue", &PhysicsTweaks::snowCoverFrictionValue)
        .Field("snowCoverBouncinessSlider", &PhysicsTweaks::snowCoverBouncinessSlider)
        .Field("snowCoverBouncinessValue", &PhysicsTweaks::snowCoverBouncinessValue)
        .Field("heartFrictionSlider", &PhysicsTweaks::heartFrictionSlider)
        .Field("heartsFrictionValue", &PhysicsTweaks::heartsFrictionValue)
        .Field("heartBouncinessSlider", &PhysicsTweaks::heartBouncinessSlider)
        .Field("heartsBouncinessValue", &PhysicsTweaks::heartsBouncinessValue)
        .Field("heartGravitySlider", &PhysicsTweaks::heartGravitySlider)
        .Field("heartsGravityValue", &PhysicsTweaks::heartsGravityValue)
        .Field("bouncerMaxSpeedSlider", &PhysicsTweaks::bouncerMaxSpeedSlider)
        .Field("bouncerMaxSpeedValue", &PhysicsTweaks::bouncerMaxSpeedValue)
        .Field("cannonMinPowerSlider", &PhysicsTweaks::cannonMinPowerSlider)
        .Field("cannonMinPowerValue", &PhysicsTweaks::cannonMinPowerValue)
        .Field("cannonMaxPowerSlider", &PhysicsTweaks::cannonMaxPowerSlider)
        .Field("cannonMaxPowerValue", &PhysicsTweaks::cannonMaxPowerValue)
        .Method("OnShowClicked", &PhysicsTweaks::OnShowClicked);
}
GLINT_COMPONENT(PhysicsTweaks);

void PhysicsTweaks::OnStart() {
    const auto bindMaterial = [&](const Asset<PhysicsMaterial>& material, Ref<Slider> friction,
                                  Ref<Label> frictionLabel, Ref<Slider> bounciness, Ref<Label> bouncinessLabel) {
        // Checked here because the calls below take references to fields inside the material.
        if (!material) return;
        // Bound by reference, so the slider edits the material itself and not a copy.
        Bind(friction, frictionLabel, material->friction);
        Bind(bounciness, bouncinessLabel, material->bounciness);
    };
    bindMaterial(defaultMaterial, frictionSlider, frictionValue, bouncinessSlider, bouncinessValue);
    bindMaterial(wallMaterial, wallFrictionSlider, wallFrictionValue, wallBouncinessSlider, wallBouncinessValue);
    bindMaterial(holeBorderMaterial, holeBorderFrictionSlider, holeBorderFrictionValue, holeBorderBouncinessSlider,
                 holeBorderBouncinessValue);
    bindMaterial(snowCoverMaterial, snowCoverFrictionSlider, snowCoverFrictionValue, snowCoverBouncinessSlider,
                 snowCoverBouncinessValue);
    bindMaterial(heartMaterial, heartFrictionSlider, heartsFrictionValue, heartBouncinessSlider, heartsBouncinessValue);

    // Gravity is read and set through functions, so it needs the form of Bind that takes an
    // action. Only y is shown, and moving the slider sets x to 0.
    Bind(gravitySlider, gravityValue, Physics::Gravity().y, [](float gravity) { Physics::SetGravity({0, gravity}); });
    Bind(ballGravitySlider, ballGravityValue, Ball::globalGravityScale());
    Bind(heartGravitySlider, heartsGravityValue, DroppableObject::gravityScale(), [this](float scale) {
        // Stored before UpdateHearts, which reads the scale back from the same place.
        DroppableObject::gravityScale() = scale;
        UpdateHearts();
    });
    Bind(bouncerMaxSpeedSlider, bouncerMaxSpeedValue, BouncerObject::bounceSpeed());
    Bind(cannonMinPowerSlider, cannonMinPowerValue, Cannon::FIREPOWER());
    Bind(cannonMaxPowerSlider, cannonMaxPowerValue, Cannon::FIREPOWER());

    // One handler serves all pages and tells them apart by the toggle it is given.
    for (const PhysicsTweaksPanels& page : panels) page.toggle->changed.Connect(this, &PhysicsTweaks::OnToggleClicked);
}

void PhysicsTweaks::Bind(Ref<Slider> slider, Ref<Label> label, float present, std::function<void(float)> apply) {
    if (!slider) return;
    // Captures the label by value, as the handler below keeps a copy of this lambda after Bind has
    // returned.
    const auto show = [label](float value) {
        if (label) label->text = fmt::format("{:.2f}", value);
    };
    show(present);
    // Set before the handler is connected, so that this first move does not run apply.
    slider->SetValue(present);
    slider->valueChanged.Connect(this, [show, apply](float value) {
        apply(value);
        show(value);
    });
}

// Writes straight to value through a reference that the handler keeps. The variable must therefore
// outlive the connection: a material's field or a shared static will do, a local variable will
// not.
void PhysicsTweaks::Bind(Ref<Slider> slider, Ref<Label> label, float& value) {
    Bind(slider, label, value, [&value](float chosen) { value = chosen; });
}

// Edits to a material reach its colliders by themselves; only the gravity is each body's own.
void PhysicsTweaks::UpdateHearts() {
    // Searched on the first change of the slider, and again only while the list is empty. Other
    // changes go through the stored references and skip hearts that have been destroyed.
    if (_droppableObjectsInGame.empty()) _droppableObjectsInGame = Scenes::FindAll<DroppableObject>();
    for (const Ref<DroppableObject>& heart : _droppableObjectsInGame) {
        if (heart) heart->Get<Body>()->gravityScale = DroppableObject::gravityScale();
    }
}

// Each object is flipped by its own state. If one starts visible and the other hidden, they trade
// places; if both start alike, they appear and vanish together.
void PhysicsTweaks::OnShowClicked() {
    DebugSwitches::Flip(controls);
    DebugSwitches::Flip(model);
}

// Shows the panel whose toggle sent the change and hides the rest: with three pages, a change of
// the second gives off, on, off. It does not read whether the toggle is on, only which one it is.
void PhysicsTweaks::OnToggleClicked(Ref<Toggle> toggle) {
    for (const PhysicsTweaksPanels& page : panels) page.panel->SetActive(page.toggle == toggle);
}

}  // namespace glint
