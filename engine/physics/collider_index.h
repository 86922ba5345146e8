/// Every live collider's outline in the world, in a tree that finds them by place. Internal to the physics module.
#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <map>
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

    int treeNode = b2_nullNode;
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
        Visitor<Visit> visitor{_tree, mask, visit};
        _tree.Query(&visitor, {ToSolver(area.min), ToSolver(area.max)});
    }

private:
    template <class Visit>
    struct Visitor {
        const b2DynamicTree& tree;
        LayerMask mask;
        Visit& visit;

        bool QueryCallback(int node) {
            const auto& placed = *static_cast<const PlacedCollider*>(tree.GetUserData(node));
            if (mask.Contains(placed.layer)) visit(placed);
            return true;
        }
    };

    void Refresh();
    void Replant(PlacedCollider& placed);
    void Uproot(PlacedCollider& placed);

    b2DynamicTree _tree;
    std::map<int, PlacedCollider> _colliders;
    std::vector<PlacedCollider*> _stale, _changed;
    int _lastSerial = 0;
};

}  // namespace glint
