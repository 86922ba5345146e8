/*
 * Works out how opaque an object is by multiplying the live branches on it and its ancestors, and
 * keeps a count of enabled branches so that the walk is skipped when there are none.
 */
#include "engine/render/fade_branch.h"

#include <algorithm>

#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

/// So that a scene without branches never looks for one.
struct LiveBranches {
    int count = 0;
};

}  // namespace

void FadeBranch::Describe(TypeBuilder<FadeBranch>& type) { type.Field("opacity", &FadeBranch::opacity); }
GLINT_COMPONENT(FadeBranch);

float FadeBranch::OpacityOf(const SceneObject& object) {
    if (World::Service<LiveBranches>().count == 0) return 1;
    float opacity = 1;
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        if (const Ref<FadeBranch> branch = at->Get<FadeBranch>(); branch && branch->IsLive())
            opacity *= branch->opacity;
    }
    // Only the product is clamped: 2 around 0.25 gives 0.5, while 2 alone gives 1.
    return std::clamp(opacity, 0.f, 1.f);
}

void FadeBranch::OnEnable() { ++World::Service<LiveBranches>().count; }

void FadeBranch::OnDisable() { --World::Service<LiveBranches>().count; }

}  // namespace glint
