/*
 * Prepares a hinged group of elements and runs its shine. Configure readies the hub and welds the
 * child elements to it; OnStart hands two private material copies to the child pictures, passing
 * over the centre that was set or found before. From then on the glow routines only write an alpha
 * and an angle into those copies through SetShine. StartGlow and StopGlow first stop what is
 * running, so that a sweep and a fade never write the alpha together.
 */
#include "elements/bodies/pin_pivot.h"

#include "elements/base/collisionable_object.h"
#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

constexpr int FIRST_PIN_LAYER = 25;
constexpr float SHINE_STRENGTH = 0.6f;
constexpr float FADE_SECONDS = 0.5f;

bool Mentions(const std::string& name, std::string_view word) { return name.find(word) != name.npos; }

}  // namespace

void PinPivot::Describe(TypeBuilder<PinPivot>& type) {
    type.Field("rotationDrag", &PinPivot::rotationDrag)
        .Field("layer", &PinPivot::layer)
        .Field("pinCentre", &PinPivot::pinCentre)
        .Required("shineMaterial", &PinPivot::shineMaterial)
        .Required("shineMaterialPaintable", &PinPivot::shineMaterialPaintable)
        .Field("animationTime", &PinPivot::animationTime)
        .Field("alphaAnimation", &PinPivot::alphaAnimation)
        .Field("rotationAnimation", &PinPivot::rotationAnimation);
}
GLINT_COMPONENT(PinPivot);

void PinPivot::Configure() {
    Object()->SetName("PinParent");
    // The layers run from 25 for PIN_1 to 27 for PIN_3.
    Object()->SetLayer(FIRST_PIN_LAYER + static_cast<int>(layer));
    const Ref<Body> hub = Get<Body>();
    hub->kinematic = false;
    hub->gravityScale = 0;
    hub->angularDrag = rotationDrag;
    Get<HingeJoint>()->autoAnchor = true;

    for (const Ref<CollisionableObject>& element : Object()->GetAllInChildren<CollisionableObject>()) {
        // An element on the hub's own object would be welded to itself.
        if (element->Object() == Object()) continue;
        element->WeldTo(hub);
        // A centre that is already set wins; otherwise the first match by name is kept.
        if (!pinCentre && Mentions(element->Object()->Name(), "PinCentre")) pinCentre = element;
    }
}

void PinPivot::OnStart() {
    // Cloned so that this pivot's position, angle and alpha do not show on others that use the
    // same materials.
    shineMaterialInstance = shineMaterial->Clone();
    shineMaterialInstancePaintable = shineMaterialPaintable->Clone();
    for (const MaterialPtr& shine : {shineMaterialInstance, shineMaterialInstancePaintable}) {
        shine->SetVector("_Position", {Object()->Position(), 0});
    }
    SetShine("_EffectAlpha", 0);
    SetShine("_Angle", 0);

    for (const Ref<Renderer>& renderer : Object()->GetAllInChildren<Renderer>()) {
        const bool isPicture = renderer.As<SpriteRenderer>() || renderer.As<MeshRenderer>();
        const bool isCentre = pinCentre && renderer == pinCentre->renderer();
        if (!isPicture || isCentre || renderer->Object()->Name() == "relief") continue;
        const bool paintable = Mentions(renderer->SharedMaterial()->name, "PaintableCanvas");
        renderer->SetSharedMaterial(paintable ? shineMaterialInstancePaintable : shineMaterialInstance);
    }
}

void PinPivot::SetShine(std::string_view property, float value) const {
    // Before OnStart there are no copies to write to.
    if (!shineMaterialInstance) return;
    shineMaterialInstance->SetFloat(property, value);
    shineMaterialInstancePaintable->SetFloat(property, value);
}

void PinPivot::StartGlow(float delay) {
    StopAllRoutines();
    StartRoutine(AnimateShine(delay));
}

void PinPivot::StopGlow() {
    StopAllRoutines();
    if (shineMaterialInstance) StartRoutine(FadeOut());
}

Routine PinPivot::AnimateShine(float delay) {
    if (delay > 0) co_await Seconds(delay);
    const auto sweep = [this](float t) {
        SetShine("_EffectAlpha", alphaAnimation.Evaluate(t) * SHINE_STRENGTH);
        SetShine("_Angle", rotationAnimation.Evaluate(t) * 2 * PI);
    };
    // Runs until it is stopped. With an animationTime of 3 it sweeps for 3 seconds and rests for
    // 6, so a shine begins every 9.
    while (true) {
        co_await Tween(animationTime, sweep);
        co_await Seconds(2 * animationTime);
    }
}

Routine PinPivot::FadeOut() {
    // Both copies hold the same alpha, so reading one is enough. From 0.6, it is down to 0.3 when
    // t is 0.5.
    const float from = shineMaterialInstance->GetFloat("_EffectAlpha");
    return Tween(FADE_SECONDS, [this, from](float t) { SetShine("_EffectAlpha", from * (1 - t)); });
}

}  // namespace glint
