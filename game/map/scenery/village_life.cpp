/*
 * Sets up two independent village components, each once in OnStart: a villager starts its
 * animation, and a fountain picks the layer of its water from the player's progress.
 */
#include "map/scenery/village_life.h"

#include "core/player/save_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

constexpr int LAST_LEVEL_BY_THE_FOUNTAIN = 5;

const char* StateOf(VillagerAnimation animation) {
    switch (animation) {
        case VillagerAnimation::Talking: return "Talking";
        case VillagerAnimation::Listening: return "Listening";
        case VillagerAnimation::Walking: return "Walkcycle";
        // Covers Idle as well as any value without a case.
        default: return "Idle";
    }
}

}  // namespace

void Villager::Describe(TypeBuilder<Villager>& type) { type.Field("villagerAnimation", &Villager::villagerAnimation); }
GLINT_COMPONENT(Villager);

void Villager::OnStart() {
    if (const Ref<Animator> animator = Get<Animator>()) animator->Play(StateOf(villagerAnimation));
}

void WaterFountain::Describe(TypeBuilder<WaterFountain>& type) { type.Field("renderers", &WaterFountain::renderers); }
GLINT_COMPONENT(WaterFountain);

void WaterFountain::OnStart() {
    for (const Ref<Renderer>& renderer : renderers) {
        // Level 5 still gives the default layer with order 2; level 6 gives the foreground with
        // order 0. Progress made later shows only when OnStart runs again.
        const bool early = SaveManager::User().MaxLevel() <= LAST_LEVEL_BY_THE_FOUNTAIN;
        renderer->sortingLayer = early ? SortingLayer::Default : SortingLayer::Foreground;
        renderer->sortingOrder = early ? 2 : 0;
    }
}

}  // namespace glint
