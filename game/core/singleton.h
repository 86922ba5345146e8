/// The bases of the managers, of which a run has exactly one each.
#pragma once

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace glint {
namespace detail {

/// What the two bases share: `Obtain` is asked for the instance until it has given one.
template <class T, Ref<Component> (*Obtain)(const std::type_info& type, const std::vector<Ref<Component>>& existing)>
class OnePerRun : public Component {
public:
    /// Finds or makes the instance; it may be asked for during its own creation. Once an instance has been destroyed
    /// the answer is none, so that nothing resurrects a manager while the game shuts down.
    static Ref<T> Instance() {
        State& state = World::Service<State>();
        if (!state.instance && !state.destroyed) {
            const auto found = Scenes::FindAll<T>();
            state.instance = Obtain(typeid(T), {found.begin(), found.end()}).template As<T>();
        }
        return state.instance;
    }

    /// Whether there is an instance already; never makes one.
    static bool IsInstanceValid() { return World::Service<State>().instance || Scenes::FindFirst<T>(); }

protected:
    /// An override must call this.
    void OnDestroy() override { World::Service<State>() = {nullptr, true}; }

private:
    struct State {
        Ref<T> instance;
        bool destroyed = false;
    };
};

Ref<Component> ObtainSingleton(const std::type_info& type, const std::vector<Ref<Component>>& existing);
Ref<Component> ObtainPersistentSingleton(const std::type_info& type, const std::vector<Ref<Component>>& existing);

}  // namespace detail

/// Made on an object of its own that survives scene changes, unless a scene already holds one.
template <class T>
class Singleton : public detail::OnePerRun<T, detail::ObtainSingleton> {};

/// Made from the template "Singleton/<type>" if there is one; surviving scene changes is up to the type itself.
/// Two in the loaded scenes make `Instance` raise `std::logic_error`.
template <class T>
class PersistentSingleton : public detail::OnePerRun<T, detail::ObtainPersistentSingleton> {};

}  // namespace glint
