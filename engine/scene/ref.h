/// References to scene objects and components that notice when their target is gone.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace glint {

class Entity;

namespace detail {

/// A place in the table of living entities. Serial numbers are never reused, so they double as generations.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t serial = 0;
};

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t serial = 0;
};

extern std::vector<Slot> slots;

inline Entity* Resolve(Handle handle) {
    return handle.serial != 0 && slots[handle.index].serial == handle.serial ? slots[handle.index].entity : nullptr;
}

[[noreturn]] void ThrowEmptyRef(bool wasSet);

}  // namespace detail

/// What a `Ref` can point at: a scene object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Unique in the process, and rising in the order of creation.
    int Id() const { return static_cast<int>(_handle.serial); }

protected:
    Entity();

private:
    template <class>
    friend class Ref;
    friend class Stage;

    /// Empties every `Ref` to this entity, ahead of its memory being freed.
    void Retire();

    detail::Handle _handle;
};

/// Reads as none once its target is destroyed, yet keeps its identity, so it stays usable as a key. Following an
/// empty one throws. `T` may be incomplete where the reference is only stored, and may be a mix-in interface.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Entity, T>) {
            _handle = static_cast<const Entity*>(target)->_handle;
        } else {
            _handle = dynamic_cast<const Entity&>(*target)._handle;
        }
    }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : _handle(other._handle) {}

    /// The target, or null. The pointer is good until the end of the present hook; never store it.
    T* Get() const {
        if constexpr (std::is_base_of_v<Entity, T>) {
            return static_cast<T*>(detail::Resolve(_handle));
        } else {
            return dynamic_cast<T*>(detail::Resolve(_handle));
        }
    }

    T* operator->() const {
        T* target = Get();
        if (!target) [[unlikely]]
            detail::ThrowEmptyRef(_handle.serial != 0);
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return detail::Resolve(_handle) != nullptr; }

    /// The same target as another type, or none when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(detail::Resolve(_handle));
    }

    /// The target's `Entity::Id`, also after its destruction; 0 for a reference never set.
    int Id() const { return static_cast<int>(_handle.serial); }

    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* other) const { return Get() == other; }
    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return Id() == other.Id();
    }
    /// Orders by creation, which keeps maps and sets of references deterministic.
    std::strong_ordering operator<=>(const Ref& other) const { return Id() <=> other.Id(); }

private:
    template <class>
    friend class Ref;

    detail::Handle _handle;
};

}  // namespace glint
