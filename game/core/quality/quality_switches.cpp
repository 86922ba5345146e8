/*
 * Components that lower rendering cost by changing objects already in the scene. VessaOptimization
 * acts by itself on creation and only at the lowest level, while the other two expose a method to
 * be called by name and work on whatever objects they hold or find at that moment.
 */
#include "core/quality/quality_switches.h"

#include "core/config/app_config.h"
#include "core/quality/ondemand_constants.h"
#include "elements/base/mortal_object.h"
#include "engine/host/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

// Each name comes with its material slot because the slots are not consecutive: slot 3 keeps its
// material.
constexpr std::pair<std::size_t, const char*> CHEAP_MATERIALS[] = {{0, "character_Vessa_mat_dress_Low"},
                                                                   {1, "character_Vessa_mat_hair_Low"},
                                                                   {2, "character_Vessa_mat_body_Low"},
                                                                   {4, "character_Vessa_mat_dress_Shiny_Low"}};

constexpr float GOAL_DEPTH = 0.1f;

// Each object is toggled from its own state, so a mixed set stays mixed: on and off become off and
// on, and a second call restores them.
void Flip(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(!object->IsSelfActive());
}

}  // namespace

void VessaOptimization::OnCreate() {
    const Ref<Renderer> renderer = Get<Renderer>();
    if (!renderer || AppConfig::Instance()->Quality != QualityLevel::LOWEST) return;
    for (const auto& [slot, name] : CHEAP_MATERIALS) {
        const auto material = Resources::TryLoad<Material>(OndemandConstants::MATERIAL_PATH + name);
        // Each slot is handled separately, so a missing material or slot is logged and the
        // remaining ones are still replaced.
        if (material && slot < renderer->materials.size())
            renderer->materials[slot] = material;
        else
            Log::Error(fmt::format("{} cannot put {} in place of material {}.", Address(), name, slot));
    }
}
GLINT_COMPONENT(VessaOptimization);

void ObjectsDeactivation::Describe(TypeBuilder<ObjectsDeactivation>& type) {
    type.Field("game_objects", &ObjectsDeactivation::game_objects)
        .Field("others", &ObjectsDeactivation::others)
        .Method("ChangeObjectsStatus", &ObjectsDeactivation::ChangeObjectsStatus);
}
GLINT_COMPONENT(ObjectsDeactivation);

void ObjectsDeactivation::ChangeObjectsStatus() {
    Flip(game_objects);
    if (!others) return;
    // The first list is flipped before this line, since its references are overwritten here.
    game_objects = Scenes::FindAllWithTag("Performance");
    Flip(game_objects);
}

void ReducePasses::Describe(TypeBuilder<ReducePasses>& type) { type.Method("Reduce", &ReducePasses::Reduce); }
GLINT_COMPONENT(ReducePasses);

void ReducePasses::Reduce() {
    for (const Ref<MortalObject>& element : Scenes::FindAll<MortalObject>()) {
        const Ref<SceneObject> object = element->Object();
        // Only the depth changes: a goal at (2, 3) moves to (2, 3, 0.1), any other element there
        // to (2, 3, -0.1).
        object->SetLocalPosition({Vec2(object->LocalPosition()), element->isGoal ? GOAL_DEPTH : -GOAL_DEPTH});
    }
}

}  // namespace glint
