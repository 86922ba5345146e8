/// Follows which pairs of colliders touch or overlap from step to step, and tells their listeners, in the order in
/// which the changes happened within the step. Internal to the physics module.
#pragma once

#include <box2d/b2_world_callbacks.h>

#include <map>
#include <set>

#include "engine/physics/collider_index.h"

namespace glint {

class ContactTracker final : public b2ContactListener {
public:
    ContactTracker(ColliderIndex& colliders, const LayerMatrix& matrix) : _colliders(colliders), _matrix(matrix) {}

    /// Before the solver moves anything: each body followed from where it stands now.
    void BeginStep(float seconds);
    void Follow(Ref<Body> body, b2Body& handle);
    /// Compares the step just solved with the one before, and queues what has changed.
    void Collect();
    /// Earliest first; changes of one moment in the order in which they were found.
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
        /// The share of the step that had passed when the pair's outlines met, by which a step's calls are ordered.
        float moment = 0;
        bool seen = false;
        bool announced = false;
    };

    enum class Change { ContactEnter, ContactStay, ContactExit, TriggerEnter, TriggerExit };

    struct Event {
        Change change;
        Pair pair;
        Impact impact{};
        float moment = 0;
    };

    /// A body's way through the step. The solver moves a body in straight lines at an even pace, and breaks the line
    /// only where it stops the body on something: there it hands the pair to `PreSolve` with the body put back to that
    /// moment.
    struct Path {
        b2Body* handle = nullptr;
        /// Moments, as shares of the step, and where the body stood at each.
        std::vector<std::pair<float, Vec2>> points;
        /// Where the step left its object, before any listener heard of it.
        Vec2 left;

        /// The moment at which the body stands where it now does, on its way from the last point.
        float Reach(float seconds);
        Vec2 At(float moment) const;
    };

    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    /// When the outlines of a pair that the solver finds touching at `moment` met: it may lie before the step, for a
    /// pair that the last step left touching unseen, or after it, for one that touches only within the solver's skin.
    float MomentOfTouch(b2Contact& contact, float moment) const;
    void CollectContacts();
    void CollectTriggers();
    std::set<Pair> OverlapsOfChanged();
    /// Pairs that overlapped neither as the step began nor at its end, but where the solver stopped a body on its way,
    /// as one that it threw back out of a trigger that it had just entered; each with that moment.
    std::map<Pair, float> OverlapsOnTheWay(const std::set<Pair>& atEnd) const;
    bool Sleeps(Pair pair) const;
    float MomentOf(Ref<Body> owner);
    /// How far the collider stood at that moment from where the step left it.
    Vec2 Lag(const PlacedCollider& placed, float moment) const;
    bool OverlapAt(const PlacedCollider& a, const PlacedCollider& b, float moment) const;
    /// Between two moments at which the two stand otherwise, the first at which they stand as at `to`.
    float Crossing(const PlacedCollider& a, const PlacedCollider& b, float from, float to) const;
    /// When the two began or ceased to overlap: the first moment at which they stood otherwise than at the start.
    float MomentOfChange(const PlacedCollider& a, const PlacedCollider& b) const;
    /// Whether a listener has put the collider's body elsewhere since the step: what that step's way met later is not
    /// told, as the body did not go on along it.
    bool PutElsewhere(const PlacedCollider& placed) const;
    static void Tell(Ref<Collider> receiver, Ref<Collider> other, Change change, const Impact& impact);

    ColliderIndex& _colliders;
    const LayerMatrix& _matrix;
    std::map<Pair, Touching> _touching;
    std::set<Pair> _overlapping;
    std::vector<Event> _events;
    float _seconds = 0;
    std::map<Ref<Body>, Path> _paths;
};

}  // namespace glint
