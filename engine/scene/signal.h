/// An event of one component, such as a button's click, which both code and scene files can listen to.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace glint {

/// The calls that a scene file wires to a signal: `"clicked": {"on": "@Dialog", "call": "Hide", "with": true}`,
/// or a list of such. Each goes to every component of that object that has the method.
class Wiring {
public:
    void Load(const Data& data, const LoadContext& context);
    void CopyFrom(const Wiring& other, const Remap& remap);
    bool IsWired() const { return !_wires.empty(); }
    void ClearWires() { _wires.clear(); }

protected:
    /// A wire without its own argument passes on the one given.
    void Fire(const Argument& argument) const;

private:
    struct Wire {
        Ref<SceneObject> target;
        std::string method;
        Argument argument;
    };

    std::vector<Wire> _wires;
};

/// Listeners are heard in the order they connected, after the wired calls, and die with their component.
template <class... Args>
class Signal : public Wiring {
public:
    void Connect(Component* owner, std::function<void(Args...)> handler) {
        std::erase_if(_listeners, [](const Listener& listener) { return !listener.owner; });
        _listeners.push_back({owner, std::move(handler)});
    }

    template <class Owner, class Base, class... Parameters>
    void Connect(Owner* owner, void (Base::*method)(Parameters...)) {
        Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Drops all that this component connected.
    void Disconnect(const Component* owner) {
        std::erase_if(_listeners, [&](const Listener& listener) { return listener.owner == owner; });
    }
    void DisconnectAll() { _listeners.clear(); }
    bool HasListeners() const { return IsWired() || !_listeners.empty(); }

    void Emit(Args... args) const {
        const std::vector<Listener> listeners = _listeners;
        if constexpr (sizeof...(Args) == 1 && (std::is_constructible_v<Argument, Args> && ...)) {
            Fire(args...);
        } else {
            Fire({});
        }
        for (const Listener& listener : listeners) {
            if (const Component* owner = listener.owner.Get()) Guarded(*owner, [&] { listener.handler(args...); });
        }
    }

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<Listener> _listeners;
};

}  // namespace glint
