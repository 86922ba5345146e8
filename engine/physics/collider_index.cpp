#include "engine/physics/collider_index.h"

#include <utility>

#include "engine/physics/collider.h"

namespace glint {

PlacedCollider& ColliderIndex::Add(Collider& collider) {
    PlacedCollider& placed = _colliders[++_lastSerial];
    placed.collider = &collider;
    placed.serial = _lastSerial;
    Invalidate(placed);
    return placed;
}

void ColliderIndex::Remove(PlacedCollider& placed) {
    Uproot(placed);
    if (placed.stale) std::erase(_stale, &placed);
    if (placed.changed) std::erase(_changed, &placed);
    _colliders.erase(int{placed.serial});
}

void ColliderIndex::Invalidate(PlacedCollider& placed) {
    if (!std::exchange(placed.stale, true)) _stale.push_back(&placed);
}

const PlacedCollider* ColliderIndex::Find(int serial) const {
    const auto found = _colliders.find(serial);
    return found == _colliders.end() ? nullptr : &found->second;
}

const std::map<int, PlacedCollider>& ColliderIndex::All() {
    Refresh();
    return _colliders;
}

const std::vector<PlacedCollider*>& ColliderIndex::Changed() {
    Refresh();
    return _changed;
}

void ColliderIndex::ForgetChanges() {
    for (PlacedCollider* placed : _changed) placed->changed = false;
    _changed.clear();
}

void ColliderIndex::Refresh() {
    for (PlacedCollider* placed : _stale) {
        placed->stale = false;
        placed->collider->Trace(placed->outline);
        placed->layer = placed->collider->Object()->Layer();
        placed->trigger = placed->collider->IsTrigger();
        placed->outline.points.empty() ? Uproot(*placed) : Replant(*placed);
        if (!std::exchange(placed->changed, true)) _changed.push_back(placed);
    }
    _stale.clear();
}

void ColliderIndex::Replant(PlacedCollider& placed) {
    const Rect extent = placed.outline.Extent();
    const b2AABB box{ToSolver(extent.min), ToSolver(extent.max)};
    if (placed.treeNode == b2_nullNode) {
        placed.treeNode = _tree.CreateProxy(box, &placed);
    } else {
        _tree.MoveProxy(placed.treeNode, box, {0, 0});
    }
}

void ColliderIndex::Uproot(PlacedCollider& placed) {
    if (placed.treeNode != b2_nullNode) _tree.DestroyProxy(std::exchange(placed.treeNode, b2_nullNode));
}

}  // namespace glint
