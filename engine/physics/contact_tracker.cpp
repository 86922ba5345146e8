#include "engine/physics/contact_tracker.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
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

/// Where a pair's overlap first changes is sought at so many moments of the step, and found to within a share of it.
constexpr int OVERLAP_SAMPLES = 16;
constexpr float OVERLAP_PRECISION = 1.f / (OVERLAP_SAMPLES * 1024);

Vec2 VelocityAt(const b2Fixture& fixture, b2Vec2 point) {
    return FromSolver(fixture.GetBody()->GetLinearVelocityFromWorldPoint(point));
}

Outline Shifted(Outline outline, Vec2 by) {
    for (Vec2& point : outline.points) point += by;
    return outline;
}

}  // namespace

void ContactTracker::BeginStep(float seconds) {
    _seconds = seconds;
    _paths.clear();
}

void ContactTracker::Follow(Ref<Body> body, b2Body& handle) {
    _paths[body] = {&handle, {{0.f, FromSolver(handle.GetPosition())}}};
}

float ContactTracker::Path::Reach(float seconds) {
    const auto [moment, from] = points.back();
    const Vec2 position = FromSolver(handle->GetPosition()), velocity = FromSolver(handle->GetLinearVelocity());
    // Between two stops the body keeps the velocity with which it left the first.
    const float covered = glm::dot(velocity, velocity) * seconds;
    if (position == from || covered <= 0) return moment;
    const float now = std::clamp(moment + glm::dot(position - from, velocity) / covered, moment, 1.f);
    points.emplace_back(now, position);
    return now;
}

Vec2 ContactTracker::Path::At(float moment) const {
    const auto after = std::ranges::upper_bound(points, moment, {}, &std::pair<float, Vec2>::first);
    if (after == points.begin()) return points.front().second;
    if (after == points.end()) return points.back().second;
    const auto& [start, from] = *std::prev(after);
    const auto& [end, to] = *after;
    return end > start ? Lerp(from, to, (moment - start) / (end - start)) : to;
}

float ContactTracker::MomentOf(Ref<Body> owner) {
    const auto path = owner ? _paths.find(owner) : _paths.end();
    return path == _paths.end() ? 0 : path->second.Reach(_seconds);
}

/// Box2D calls this for every touching pair of fixtures in every step, before it changes their velocities: for those
/// that touch as the step begins, and for each pair that it stops in the step, at the moment at which it does.
void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture &fixtureA = *contact->GetFixtureA(), &fixtureB = *contact->GetFixtureB();
    const PlacedCollider &a = ColliderOf(fixtureA), &b = ColliderOf(fixtureB);
    const PhysicsMaterial surfaceA = a.collider->Surface(), surfaceB = b.collider->Surface();
    contact->SetFriction(b2MixFriction(surfaceA.friction, surfaceB.friction));
    contact->SetRestitution(b2MixRestitution(surfaceA.bounciness, surfaceB.bounciness));

    const float moment = std::max(MomentOf(a.solid.owner), MomentOf(b.solid.owner));
    Touching& touching = _touching[std::minmax(a.serial, b.serial)];
    if (std::exchange(touching.seen, true)) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Vec2 point = manifold.points[0];
    const float side = a.serial < b.serial ? 1 : -1;
    touching.impact = {FromSolver(point), FromSolver(manifold.normal) * side,
                       (VelocityAt(fixtureA, point) - VelocityAt(fixtureB, point)) * side};
    touching.moment = MomentOfTouch(*contact, moment);
}

// The solver stops a body a little inside what it meets, and counts as touching what lies within the skin that it
// keeps about every shape but a circle. The outlines themselves meet where the gap between them closes as the two move
// on as they do now: before the stop, or after it for what was only in the skin.
float ContactTracker::MomentOfTouch(b2Contact& contact, float moment) const {
    const b2Fixture &fixtureA = *contact.GetFixtureA(), &fixtureB = *contact.GetFixtureB();
    b2DistanceInput input;
    input.proxyA.Set(fixtureA.GetShape(), contact.GetChildIndexA());
    input.proxyB.Set(fixtureB.GetShape(), contact.GetChildIndexB());
    input.transformA = fixtureA.GetBody()->GetTransform();
    input.transformB = fixtureB.GetBody()->GetTransform();
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // Apart from the solver's skins, only circles have a radius.
    const float reach = (fixtureA.GetType() == b2Shape::e_circle ? fixtureA.GetShape()->m_radius : 0) +
                        (fixtureB.GetType() == b2Shape::e_circle ? fixtureB.GetShape()->m_radius : 0);
    if (output.distance <= 0 || _seconds <= 0) return moment;

    const Vec2 apart = FromSolver(output.pointB - output.pointA);
    const Vec2 closing = VelocityAt(fixtureA, output.pointA) - VelocityAt(fixtureB, output.pointB);
    float seconds = 0;
    if (cache.count == 1) {
        // Two corners, or a circle's middle: where they stand `reach` apart on their way.
        const float a = glm::dot(closing, closing), b = -glm::dot(apart, closing);
        const float c = glm::dot(apart, apart) - reach * reach, square = b * b - a * c;
        if (a <= 0 || square < 0) return moment;
        seconds = (-b - std::sqrt(square)) / a;
    } else {
        // A corner against a side, which it closes on along the side's normal.
        const float speed = glm::dot(closing, apart) / output.distance;
        if (speed <= 0) return moment;
        seconds = (output.distance - reach) / speed;
    }
    return moment + seconds / _seconds;
}

void ContactTracker::Collect() {
    for (auto& [body, path] : _paths) {
        path.points.emplace_back(1.f, FromSolver(path.handle->GetPosition()));
        if (body) path.left = body->Object()->Position2D();
    }
    CollectContacts();
    CollectTriggers();
}

void ContactTracker::CollectContacts() {
    for (auto entry = _touching.begin(); entry != _touching.end();) {
        auto& [pair, touching] = *entry;
        if (std::exchange(touching.seen, false)) {
            const bool known = std::exchange(touching.announced, true);
            _events.push_back(
                {known ? Change::ContactStay : Change::ContactEnter, pair, touching.impact, touching.moment});
        } else if (!Sleeps(pair)) {
            // The step found the pair apart from its start; one whose meeting went untold parts untold.
            if (touching.announced) _events.push_back({Change::ContactExit, pair, touching.impact});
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
    const std::map<Pair, float> passed = OverlapsOnTheWay(found);
    std::erase_if(_overlapping, [&](Pair pair) {
        const PlacedCollider *a = _colliders.Find(pair.first), *b = _colliders.Find(pair.second);
        if (!a || !b) return true;
        const bool parted = (a->changed || b->changed) && !found.contains(pair);
        if (parted) _events.push_back({Change::TriggerExit, pair, {}, MomentOfChange(*a, *b)});
        return parted;
    });
    for (const Pair& pair : found) {
        if (!_overlapping.insert(pair).second) continue;
        const PlacedCollider &a = *_colliders.Find(pair.first), &b = *_colliders.Find(pair.second);
        _events.push_back({Change::TriggerEnter, pair, {}, MomentOfChange(a, b)});
    }
    for (const auto& [pair, within] : passed) {
        const PlacedCollider &a = *_colliders.Find(pair.first), &b = *_colliders.Find(pair.second);
        _events.push_back({Change::TriggerEnter, pair, {}, Crossing(a, b, 0, within)});
        _events.push_back({Change::TriggerExit, pair, {}, Crossing(a, b, within, 1)});
    }
}

Vec2 ContactTracker::Lag(const PlacedCollider& placed, float moment) const {
    const auto path = placed.solid.owner ? _paths.find(placed.solid.owner) : _paths.end();
    return path == _paths.end() ? Vec2(0) : path->second.At(moment) - path->second.At(1);
}

// Outlines are moved along their bodies' paths without turning, which a step turns them little.
bool ContactTracker::OverlapAt(const PlacedCollider& a, const PlacedCollider& b, float moment) const {
    return Overlap(Shifted(a.outline, Lag(a, moment)), Shifted(b.outline, Lag(b, moment)));
}

float ContactTracker::Crossing(const PlacedCollider& a, const PlacedCollider& b, float from, float to) const {
    const bool before = OverlapAt(a, b, from);
    for (float width = std::abs(to - from); width > OVERLAP_PRECISION; width /= 2) {
        const float middle = (from + to) / 2;
        (OverlapAt(a, b, middle) == before ? from : to) = middle;
    }
    return to;
}

float ContactTracker::MomentOfChange(const PlacedCollider& a, const PlacedCollider& b) const {
    const bool atStart = OverlapAt(a, b, 0);
    for (int sample = 1; sample <= OVERLAP_SAMPLES; ++sample) {
        const float later = static_cast<float>(sample) / OVERLAP_SAMPLES;
        if (OverlapAt(a, b, later) != atStart) return Crossing(a, b, later - 1.f / OVERLAP_SAMPLES, later);
    }
    // Put where they are, or moved by the game before the step.
    return 0;
}

std::map<ContactTracker::Pair, float> ContactTracker::OverlapsOnTheWay(const std::set<Pair>& atEnd) const {
    std::map<Pair, float> passed;
    for (const PlacedCollider* moved : _colliders.Changed()) {
        const auto path = moved->solid.owner ? _paths.find(moved->solid.owner) : _paths.end();
        if (moved->outline.points.empty() || path == _paths.end()) continue;
        const auto& points = path->second.points;
        // Between the step's start and its end, the moments at which the solver stopped the body.
        for (std::size_t stop = 1; stop + 1 < points.size(); ++stop) {
            const float moment = points[stop].first;
            const Outline there = Shifted(moved->outline, Lag(*moved, moment));
            _colliders.Query(there.Extent(), _matrix[moved->layer], [&](const PlacedCollider& other) {
                if (!(moved->trigger || other.trigger) || PartsOfOneThing(*moved, other)) return;
                const Pair pair = std::minmax(moved->serial, other.serial);
                if (atEnd.contains(pair) || _overlapping.contains(pair) || passed.contains(pair)) return;
                if (Overlap(there, Shifted(other.outline, Lag(other, moment)))) passed.emplace(pair, moment);
            });
        }
    }
    return passed;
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

bool ContactTracker::PutElsewhere(const PlacedCollider& placed) const {
    constexpr float SAME_PLACE = 1e-4f;
    const Ref<Body> owner = placed.solid.owner;
    const auto path = owner ? _paths.find(owner) : _paths.end();
    return path != _paths.end() && glm::distance(owner->Object()->Position2D(), path->second.left) > SAME_PLACE;
}

void ContactTracker::Deliver() {
    std::ranges::stable_sort(_events, {}, &Event::moment);
    for (const auto& [change, pair, impact, moment] : _events) {
        const PlacedCollider *a = _colliders.Find(pair.first), *b = _colliders.Find(pair.second);
        if (!a || !b) continue;
        // Partings are true wherever the body now is; a meeting is found anew where it is, in the next step.
        const bool meeting = change != Change::ContactExit && change != Change::TriggerExit;
        if (meeting && (PutElsewhere(*a) || PutElsewhere(*b))) {
            if (change == Change::ContactEnter) _touching[pair].announced = false;
            if (change == Change::TriggerEnter) _overlapping.erase(pair);
            continue;
        }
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
