#include "engine/physics/contact_tracker.h"

#include <box2d/box2d.h>

#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/solver.h"

namespace glint {
namespace {

bool PartsOfOneThing(const PlacedCollider& a, const PlacedCollider& b) {
    return a.collider->Object() == b.collider->Object() || (a.solid.owner && a.solid.owner == b.solid.owner);
}

Vec2 VelocityAt(const b2Fixture& fixture, b2Vec2 point) {
    return FromSolver(fixture.GetBody()->GetLinearVelocityFromWorldPoint(point));
}

}  // namespace

/// Box2D calls this for every touching pair of fixtures in every step, before it changes their velocities.
void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture &fixtureA = *contact->GetFixtureA(), &fixtureB = *contact->GetFixtureB();
    const PlacedCollider &a = ColliderOf(fixtureA), &b = ColliderOf(fixtureB);
    const PhysicsMaterial surfaceA = a.collider->Surface(), surfaceB = b.collider->Surface();
    contact->SetFriction(b2MixFriction(surfaceA.friction, surfaceB.friction));
    contact->SetRestitution(b2MixRestitution(surfaceA.bounciness, surfaceB.bounciness));

    Touching& touching = _touching[std::minmax(a.serial, b.serial)];
    if (std::exchange(touching.seen, true)) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Vec2 point = manifold.points[0];
    const float side = a.serial < b.serial ? 1 : -1;
    touching.impact = {FromSolver(point), FromSolver(manifold.normal) * side,
                       (VelocityAt(fixtureA, point) - VelocityAt(fixtureB, point)) * side};
}

void ContactTracker::Collect() {
    CollectContacts();
    CollectTriggers();
}

void ContactTracker::CollectContacts() {
    for (auto entry = _touching.begin(); entry != _touching.end();) {
        auto& [pair, touching] = *entry;
        if (std::exchange(touching.seen, false)) {
            const bool known = std::exchange(touching.announced, true);
            _events.push_back({known ? Change::ContactStay : Change::ContactEnter, pair, touching.impact});
        } else if (!Sleeps(pair)) {
            _events.push_back({Change::ContactExit, pair, touching.impact});
            entry = _touching.erase(entry);
            continue;
        }
        ++entry;
    }
}

bool ContactTracker::Sleeps(Pair pair) const {
    const PlacedCollider *a = _colliders.Find(pair.first), *b = _colliders.Find(pair.second);
    const auto asleep = [](const PlacedCollider* placed) {
        return placed->solid.owner && placed->solid.owner->IsAsleep();
    };
    return a && b && (asleep(a) || asleep(b));
}

/// Box2D sees no overlap unless one side is dynamic, so triggers are kept out of it altogether.
void ContactTracker::CollectTriggers() {
    const std::set<Pair> found = OverlapsOfChanged();
    std::erase_if(_overlapping, [&](Pair pair) {
        const PlacedCollider *a = _colliders.Find(pair.first), *b = _colliders.Find(pair.second);
        if (!a || !b) return true;
        const bool parted = (a->changed || b->changed) && !found.contains(pair);
        if (parted) _events.push_back({Change::TriggerExit, pair});
        return parted;
    });
    for (const Pair& pair : found) {
        if (_overlapping.insert(pair).second) _events.push_back({Change::TriggerEnter, pair});
    }
}

std::set<ContactTracker::Pair> ContactTracker::OverlapsOfChanged() {
    std::set<Pair> found;
    for (const PlacedCollider* moved : _colliders.Changed()) {
        if (moved->outline.points.empty()) continue;
        _colliders.Query(moved->outline.Extent(), _matrix[moved->layer], [&](const PlacedCollider& other) {
            if (!(moved->trigger || other.trigger) || PartsOfOneThing(*moved, other)) return;
            if (Overlap(moved->outline, other.outline)) found.insert(std::minmax(moved->serial, other.serial));
        });
    }
    return found;
}

void ContactTracker::Deliver() {
    for (const auto& [change, pair, impact] : _events) {
        const PlacedCollider *a = _colliders.Find(pair.first), *b = _colliders.Find(pair.second);
        if (!a || !b) continue;
        // Once one side has heard, the other hears too, even if the first has switched itself off in answer.
        const Ref<Collider> first = a->collider, second = b->collider;
        Tell(first, second, change, {impact.point, -impact.normal, -impact.relativeVelocity});
        Tell(second, first, change, impact);
    }
    _events.clear();
}

void ContactTracker::Tell(Ref<Collider> receiver, Ref<Collider> other, Change change, const Impact& impact) {
    if (!receiver || !other || !receiver->Object()->IsActive()) return;
    const Contact contact{other, other->Object(), impact.point, impact.normal, impact.relativeVelocity};
    Notify<ContactListener>(*receiver->Object(), [&](ContactListener& listener) {
        switch (change) {
            case Change::ContactEnter: return listener.OnContactEnter(contact);
            case Change::ContactStay: return listener.OnContactStay(contact);
            case Change::ContactExit: return listener.OnContactExit(contact);
            case Change::TriggerEnter: return listener.OnTriggerEnter(other);
            case Change::TriggerExit: return listener.OnTriggerExit(other);
        }
    });
}

}  // namespace glint
