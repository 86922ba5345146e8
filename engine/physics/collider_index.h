/// Every live collider's outline in the world, in a grid that finds them by place. Internal to the physics module.
#pragma once

#include <box2d/b2_math.h>

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/physics/outline.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

class b2Body;
class b2Fixture;

namespace glint {

class Body;
class Collider;

using LayerMatrix = std::array<LayerMask, 32>;

inline b2Vec2 ToSolver(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromSolver(b2Vec2 vector) { return {vector.x, vector.y}; }

/// A collider from the moment it is switched on until it is switched off.
struct PlacedCollider {
    Collider* collider = nullptr;
    /// Rises with every switching on; it breaks ties and names contact pairs.
    int serial = 0;
    Outline outline;
    int layer = 0;
    bool trigger = false;

    /// What it is filed under in the grid; none while it has no shape.
    std::optional<Rect> filedExtent;
    bool stale = false;
    bool changed = false;

    /// What the solver has made of it.
    struct Solid {
        Ref<Body> owner;
        /// Stands in for an owner under a piece of scenery.
        b2Body* scenery = nullptr;
        std::vector<b2Fixture*> fixtures;
        /// As the fixtures were built: relative to their body.
        Outline outline;
        int layer = 0;
    } solid;
};

class ColliderIndex {
public:
    PlacedCollider& Add(Collider& collider);
    void Remove(PlacedCollider& placed);
    void Invalidate(PlacedCollider& placed);

    /// Null once that collider has been switched off.
    const PlacedCollider* Find(int serial) const;
    const std::map<int, PlacedCollider>& All();

    /// Those added, moved or altered since `ForgetChanges`.
    const std::vector<PlacedCollider*>& Changed();
    void ForgetChanges();

    /// Visits, in no meaningful order, the colliders on those layers that may reach into `area`.
    template <class Visit>
    void Query(const Rect& area, LayerMask mask, Visit visit) {
        if (!_stale.empty()) Refresh();
        const Cell first = CellAt(area.min);
        ForEachCell(area, [&](Cell cell, const std::vector<Entry>& entries) {
            for (const Entry& entry : entries) {
                // A collider that shares several cells with the area answers only in the first of them.
                const bool firstShared = cell == glm::max(first, entry.firstCell);
                if (firstShared && entry.extent.Overlaps(area) && mask.Contains(entry.placed->layer))
                    visit(*entry.placed);
            }
        });
    }

private:
    using Cell = glm::ivec2;

    /// Cells are one unit square and centred on the origin. The outermost also take all that lies beyond them.
    static constexpr int CELLS_A_SIDE = 96;

    struct Entry {
        Rect extent;
        Cell firstCell;
        const PlacedCollider* placed;
    };

    static Cell CellAt(Vec2 point) {
        const auto along = [](float at) {
            return at > -CELLS_A_SIDE / 2 ? static_cast<int>(std::min(at + CELLS_A_SIDE / 2, CELLS_A_SIDE - 1.f)) : 0;
        };
        return {along(point.x), along(point.y)};
    }

    template <class Action>
    void ForEachCell(const Rect& area, Action action) {
        const Cell first = CellAt(area.min), last = CellAt(area.max);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) action(Cell(x, y), _cells[y * CELLS_A_SIDE + x]);
        }
    }

    void Refresh();
    void File(PlacedCollider& placed);
    void Unfile(PlacedCollider& placed);

    std::vector<std::vector<Entry>> _cells{CELLS_A_SIDE * CELLS_A_SIDE};
    std::map<int, PlacedCollider> _colliders;
    std::vector<PlacedCollider*> _stale, _changed;
    int _lastSerial = 0;
};

}  // namespace glint
