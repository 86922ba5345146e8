/// Follows which pairs of colliders touch or overlap from step to step, and tells their listeners. Internal to the
/// physics module.
#pragma once

#include <box2d/b2_world_callbacks.h>

#include <map>
#include <set>

#include "engine/physics/collider_index.h"

namespace glint {

class ContactTracker final : public b2ContactListener {
public:
    ContactTracker(ColliderIndex& colliders, const LayerMatrix& matrix) : _colliders(colliders), _matrix(matrix) {}

    /// Compares the step just solved with the one before, and queues what has changed.
    void Collect();
    void Deliver();

private:
    /// Two collider serials, the lower first.
    using Pair = std::pair<int, int>;

    /// As the pair's second collider feels it.
    struct Impact {
        Vec2 point, normal, relativeVelocity;
    };

    struct Touching {
        Impact impact;
        bool seen = false;
        bool announced = false;
    };

    enum class Change { ContactEnter, ContactStay, ContactExit, TriggerEnter, TriggerExit };

    struct Event {
        Change change;
        Pair pair;
        Impact impact{};
    };

    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    void CollectContacts();
    void CollectTriggers();
    std::set<Pair> OverlapsOfChanged();
    bool Sleeps(Pair pair) const;
    static void Tell(Ref<Collider> receiver, Ref<Collider> other, Change change, const Impact& impact);

    ColliderIndex& _colliders;
    const LayerMatrix& _matrix;
    std::map<Pair, Touching> _touching;
    std::set<Pair> _overlapping;
    std::vector<Event> _events;
};

}  // namespace glint
