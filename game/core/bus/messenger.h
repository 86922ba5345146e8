/// The message bus: components announce what happened, without knowing who cares.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "core/bus/event.h"

namespace glint {

/// Handlers run at once, in the order they subscribed, inside the broadcasting call; an exception from one reaches the
/// broadcaster and skips the rest. They die with their target, so unsubscribing on destruction is optional.
class Messenger {
public:
    /// Two declarations of one name disagree about its arguments.
    struct ListenerException : std::logic_error {
        using std::logic_error::logic_error;
    };
    struct BroadcastException : std::logic_error {
        using std::logic_error::logic_error;
    };

    /// `handler` is a method of the target, or any callable, which then cannot be removed singly. Subscribing twice
    /// makes it run twice.
    template <class... Args, class Target, class Callable>
    static void AddListener(Event<Args...> event, Target* target, Callable handler) {
        const auto call = [target, handler](const void* packed) {
            const auto& arguments = *static_cast<const std::tuple<const Args&...>*>(packed);
            if constexpr (std::is_member_function_pointer_v<Callable>) {
                static_assert(std::is_void_v<std::invoke_result_t<Callable, Target*, const Args&...>>);
                std::apply([&](const Args&... args) { (target->*handler)(args...); }, arguments);
            } else {
                std::apply(handler, arguments);
            }
        };
        Subscribe(event.name, typeid(event), {target, Identify(handler), call});
    }

    /// Takes back the latest subscription of that method; nothing happens when there is none.
    template <class... Args, class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    static void RemoveListener(Event<Args...> event, Target* target, Method method) {
        Unsubscribe(event.name, typeid(event), target, Identify(method));
    }

    /// Reaches those who were subscribed when it began.
    template <class... Args>
    static void Broadcast(Event<Args...> event, std::type_identity_t<Args>... args) {
        const std::tuple<const Args&...> arguments(args...);
        Deliver(event.name, typeid(event), &arguments);
    }

    /// For events without arguments that are named in content, such as those of animation clips.
    static void Broadcast(std::string_view name) { Broadcast(Event<>{name}); }

    /// Lets the event's subscriptions survive `Cleanup` for the rest of the run.
    template <class... Args>
    static void MarkAsPermanent(Event<Args...> event) {
        MarkAsPermanent(event.name);
    }
    static void MarkAsPermanent(std::string_view name);

    /// Drops all subscriptions but the permanent ones.
    static void Cleanup();

    /// For tools and tests: hears the name of every broadcast of this run, before its handlers and even if it has none.
    static void Observe(std::function<void(std::string_view name)> observer);

    static void PrintEventTable();

private:
    /// The bytes of a pointer to a method; all zero for other callables.
    using MethodId = std::array<char, sizeof(void (Entity::*)())>;

    struct Handler {
        Ref<Entity> target;
        MethodId method;
        std::function<void(const void* arguments)> call;
    };
    struct State;

    template <class Callable>
    static MethodId Identify([[maybe_unused]] const Callable& handler) {
        MethodId id{};
        if constexpr (std::is_member_function_pointer_v<Callable>) std::memcpy(id.data(), &handler, id.size());
        return id;
    }

    static void Subscribe(std::string_view name, const std::type_info& signature, Handler handler);
    static void Unsubscribe(std::string_view name, const std::type_info& signature, const Entity* target,
                            MethodId method);
    static void Deliver(std::string_view name, const std::type_info& signature, const void* arguments);
};

}  // namespace glint
