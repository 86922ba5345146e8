/*
 * Keeps the enabled drawables in a set held by the world and turns them into one sorted list for a
 * view. `InOrder` filters the set through `IsSeenIn` and hands the rest to `Sort`, which builds
 * `Groups` afresh, gives each drawable a `Ranked` key and sorts by it. A key compares the places
 * of the enclosing groups first, then the drawable's own.
 */
#include "engine/render/drawable.h"

#include <set>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

struct LiveDrawables {
    std::set<Ref<Drawable>> all;
};

// Compared member by member from the top, so their order is the sorting rule: layer 0 with order 5
// comes before layer 1 with order -3. `false` sorts before `true`, which puts solid surfaces
// first, and the id settles what is otherwise equal.
struct Place {
    SortingLayer layer;
    int order;
    int raised;
    bool seeThrough;
    float nearness;
    int id;

    auto operator<=>(const Place&) const = default;
};

float NearnessOf(Vec3 point, const View& view) {
    const float depth = view.DepthOf(point);
    // Negated so that the farther point sorts first: depth 10 gives -10, ahead of depth 2 with -2.
    // NaN is unordered against every number and would break the strict ordering that the sort
    // needs.
    return std::isnan(depth) ? 0 : -depth;
}

Place PlaceOf(const Drawable& drawable, const View& view) {
    return {
        drawable.sortingLayer, drawable.sortingOrder, 0, !drawable.IsSolid(), NearnessOf(drawable.SortingPoint(), view),
        drawable.Id()};
}

Place PlaceOf(const SortingGroup& group, const View& view) {
    return {group.sortingLayer, group.sortingOrder, group.Raised(), true, NearnessOf(group.Object()->Position(), view),
            group.Id()};
}

/// A drawable's place behind those of the groups that hold it, from the outermost in.
struct Ranked {
    const std::vector<Place>* groups;
    Place own;
    Drawable* drawable;

    size_t Size() const { return groups->size() + 1; }
    const Place& At(size_t i) const { return i < groups->size() ? (*groups)[i] : own; }

    // A drawable of order 9 inside a group of order 0 still comes before a loose one of order 1 in
    // the same layer, because the group's place is what meets the loose one's own.
    bool operator<(const Ranked& other) const {
        for (size_t i = 0; i < Size() && i < other.Size(); ++i) {
            if (At(i) < other.At(i)) return true;
            if (other.At(i) < At(i)) return false;
        }
        return Size() < other.Size();
    }
};

/// The places of the groups that are on, each from the outermost group that holds it in, and the innermost group of
/// each drawable that one holds.
class Groups {
public:
    explicit Groups(const View& view) {
        const std::vector<SortingGroup*> groups = SortingGroup::AllOn();
        for (SortingGroup* group : groups) {
            std::vector<Place>& places = _places[group];
            for (Ref<SceneObject> object = group->Object(); object; object = object->Parent()) {
                const Ref<SortingGroup> outer = object->Get<SortingGroup>();
                // Walking upwards and inserting at the front leaves the outermost group first and
                // this group's own place last.
                if (outer && outer->IsEnabled()) places.insert(places.begin(), PlaceOf(*outer, view));
            }
        }
        for (SortingGroup* group : groups) {
            for (const Ref<Drawable>& drawable : group->Object()->GetAllInChildren<Drawable>()) {
                const SortingGroup*& innermost = _innermost[drawable.Get()];
                // A nested group replaces the one around it, whichever of the two is visited
                // first.
                if (!innermost || group->Object()->IsWithin(*innermost->Object())) innermost = group;
            }
        }
    }

    Ranked Rank(Drawable& drawable, const View& view) const {
        static const std::vector<Place> NONE;
        const auto found = _innermost.find(&drawable);
        // The key points into `_places` or at the static empty list, so it must not outlive this
        // object.
        return {found == _innermost.end() ? &NONE : &_places.at(found->second), PlaceOf(drawable, view), &drawable};
    }

private:
    std::unordered_map<const SortingGroup*, std::vector<Place>> _places;
    std::unordered_map<const Drawable*, const SortingGroup*> _innermost;
};

}  // namespace

void Drawable::Describe(TypeBuilder<Drawable>& type) {
    type.Field("sortingLayer", &Drawable::sortingLayer).Field("sortingOrder", &Drawable::sortingOrder);
}

std::vector<Drawable*> Drawable::InOrder(const View& view) {
    std::vector<Drawable*> seen;
    for (const Ref<Drawable>& live : World::Service<LiveDrawables>().all) {
        Drawable* drawable = live.Get();
        if (!drawable) continue;
        Guarded(*drawable, [&] {
            if (drawable->IsSeenIn(view)) seen.push_back(drawable);
        });
    }
    Sort(seen, view);
    return seen;
}

void Drawable::Sort(std::vector<Drawable*>& drawables, const View& view) {
    const Groups groups(view);
    std::vector<Ranked> ranked;
    ranked.reserve(drawables.size());
    for (Drawable* drawable : drawables) ranked.push_back(groups.Rank(*drawable, view));
    std::ranges::sort(ranked, std::less{});
    for (size_t i = 0; i < ranked.size(); ++i) drawables[i] = ranked[i].drawable;
}

bool Drawable::IsSeenIn(const View& view) const {
    return view.camera && view.camera->cullingMask.Contains(Object()->Layer());
}

Vec3 Drawable::SortingPoint() const { return Object()->Position(); }

void Drawable::OnEnable() { World::Service<LiveDrawables>().all.insert(this); }

void Drawable::OnDisable() { World::Service<LiveDrawables>().all.erase(this); }

}  // namespace glint
