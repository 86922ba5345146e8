/*
 * Keeps the enabled groups and a running count of raises in one service of the world, which groups
 * join in `OnEnable` and leave in `OnDisable`.
 */
#include "engine/render/sorting_group.h"

#include <set>

#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

struct Groups {
    std::set<Ref<SortingGroup>> on;
    int lastRaised = 0;
};

}  // namespace

void SortingGroup::Describe(TypeBuilder<SortingGroup>& type) {
    type.Field("sortingLayer", &SortingGroup::sortingLayer).Field("sortingOrder", &SortingGroup::sortingOrder);
}

// The count only grows, so the latest raise has the largest number: raising A, B and A again
// leaves B at 2 and A at 3.
void SortingGroup::BringToFront() { _raised = ++World::Service<Groups>().lastRaised; }

std::vector<SortingGroup*> SortingGroup::AllOn() {
    std::vector<SortingGroup*> on;
    for (const Ref<SortingGroup>& group : World::Service<Groups>().on) {
        if (group) on.push_back(group.Get());
    }
    return on;
}

void SortingGroup::OnEnable() { World::Service<Groups>().on.insert(this); }

void SortingGroup::OnDisable() { World::Service<Groups>().on.erase(this); }

GLINT_COMPONENT(SortingGroup);

}  // namespace glint
