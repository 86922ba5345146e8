/*
 * Keeps a record for each switched-on collider and files its outline under the grid cells it
 * reaches. A change only marks the record stale; the next `All`, `Changed` or `Query` traces stale
 * records again and refiles them. The cells and both lists hold plain pointers to records, which
 * stay valid because a map does not move its elements.
 */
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
    Unfile(placed);
    if (placed.stale) std::erase(_stale, &placed);
    if (placed.changed) std::erase(_changed, &placed);
    // The key is copied because the serial lies in the record being erased.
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

// Records that are still stale stay listed and count as changed after the next refresh.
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
        // A shape that has lost its points must leave the grid, or queries would still find it at
        // its old place.
        placed->outline.points.empty() ? Unfile(*placed) : File(*placed);
        if (!std::exchange(placed->changed, true)) _changed.push_back(placed);
    }
    _stale.clear();
}

void ColliderIndex::File(PlacedCollider& placed) {
    // Colliders that merely touch must find each other.
    constexpr float MARGIN = 0.1f;
    Unfile(placed);
    const Rect tight = placed.outline.Extent();
    // A box from 0 to 1 is filed from -0.1 to 1.1, which is cells 47 to 49 on each axis.
    const Entry entry{{tight.min - MARGIN, tight.max + MARGIN}, CellAt(tight.min - MARGIN), &placed};
    placed.filedExtent = entry.extent;
    ForEachCell(entry.extent, [&](Cell, std::vector<Entry>& entries) { entries.push_back(entry); });
}

void ColliderIndex::Unfile(PlacedCollider& placed) {
    // The cells are found by the extent as filed, since the outline may already have changed.
    const std::optional<Rect> extent = std::exchange(placed.filedExtent, std::nullopt);
    if (!extent) return;
    ForEachCell(*extent, [&](Cell, std::vector<Entry>& entries) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.placed == &placed; });
    });
}

}  // namespace glint
