#include "engine/render/drawable.h"

#include <set>

#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

struct LiveDrawables {
    std::set<Ref<Drawable>> all;
};

struct Place {
    SortingLayer layer;
    int order;
    bool seeThrough;
    float nearness;
    int id;

    auto operator<=>(const Place&) const = default;
};

Place PlaceOf(const Drawable& drawable, const View& view) {
    const float depth = view.DepthOf(drawable.SortingPoint());
    return {drawable.sortingLayer, drawable.sortingOrder, !drawable.IsSolid(), std::isnan(depth) ? 0 : -depth,
            drawable.Id()};
}

}  // namespace

void Drawable::Describe(TypeBuilder<Drawable>& type) {
    type.Field("sortingLayer", &Drawable::sortingLayer).Field("sortingOrder", &Drawable::sortingOrder);
}

std::vector<Drawable*> Drawable::InOrder(const View& view) {
    std::vector<std::pair<Place, Drawable*>> placed;
    for (const Ref<Drawable>& live : World::Service<LiveDrawables>().all) {
        Drawable* drawable = live.Get();
        if (!drawable) continue;
        Guarded(*drawable, [&] {
            if (drawable->IsSeenIn(view)) placed.emplace_back(PlaceOf(*drawable, view), drawable);
        });
    }
    std::ranges::sort(placed, [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Drawable*> ordered;
    ordered.reserve(placed.size());
    for (const auto& [place, drawable] : placed) ordered.push_back(drawable);
    return ordered;
}

bool Drawable::IsSeenIn(const View& view) const {
    return view.camera && view.camera->cullingMask.Contains(Object()->Layer());
}

Vec3 Drawable::SortingPoint() const { return Object()->Position(); }

void Drawable::OnEnable() { World::Service<LiveDrawables>().all.insert(this); }

void Drawable::OnDisable() { World::Service<LiveDrawables>().all.erase(this); }

}  // namespace glint
