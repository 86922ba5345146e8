/*
 * Gives each entity a slot and a fresh serial, so that a handle to an earlier occupant of a reused
 * slot no longer matches.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace glint {
namespace {

std::vector<std::uint32_t> freeSlots;
std::uint32_t lastSerial = 0;

}  // namespace

std::vector<detail::Slot> detail::slots;

void detail::ThrowEmptyRef(bool wasSet) {
    throw std::logic_error(wasSet ? "followed a reference to something destroyed" : "followed an empty reference");
}

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(detail::slots.size()));
        detail::slots.emplace_back();
    }
    _handle = {freeSlots.back(), ++lastSerial};
    freeSlots.pop_back();
    detail::slots[_handle.index] = {this, _handle.serial};
}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
    // May run twice, early and again from the destructor; freeing a slot twice would give it to
    // two entities.
    if (!detail::Resolve(_handle)) return;
    detail::slots[_handle.index] = {};
    freeSlots.push_back(_handle.index);
}

}  // namespace glint
