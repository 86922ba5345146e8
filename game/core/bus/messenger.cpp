/*
 * Keeps a table from event names to listeners and calls them with their arguments behind an
 * untyped pointer. The first listener of a name fixes its signature, and later subscriptions,
 * removals and broadcasts are checked against it before that pointer is used. Listeners whose
 * target has gone are swept out when their name is looked up, so they need not unsubscribe.
 * Observers hear just the names, ahead of the listeners.
 */
#include "core/bus/messenger.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <set>

#include "core/bus/clean_messenger.h"
#include "engine/host/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace glint {

struct Messenger::State {
    struct Entry {
        const std::type_info* signature = nullptr;
        /// Shared, so that a broadcast can take a cheap copy of the list.
        std::vector<std::shared_ptr<const Handler>> handlers;
    };

    std::map<std::string, Entry, std::less<>> eventTable;
    std::set<std::string, std::less<>> permanentMessages;
    // A deque, because an observer may add another while it runs: `push_back` leaves the running
    // function where it is, and a vector could move it.
    std::deque<std::function<void(std::string_view)>> observers;
    // Its `OnDisable` calls `Cleanup`, which ties the table to the life of this object.
    Ref<MessengerHelper> messengerHelper = SceneObject::Create("MessengerHelper")->Add<MessengerHelper>();

    static State& Get() { return World::Service<State>(); }

    /// Null when nobody alive listens, which also frees the name for another signature.
    Entry* Find(std::string_view name) {
        const auto found = eventTable.find(name);
        if (found == eventTable.end()) return nullptr;
        std::erase_if(found->second.handlers, [](const auto& handler) { return !handler->target; });
        if (!found->second.handlers.empty()) return &found->second;
        eventTable.erase(found);
        return nullptr;
    }
};

void Messenger::Subscribe(std::string_view name, const std::type_info& signature, Handler handler) {
    State& bus = State::Get();
    State::Entry* entry = bus.Find(name);
    // `Find` has already erased an entry without live listeners, so this one starts afresh with
    // the new signature.
    if (!entry) entry = &(bus.eventTable[std::string(name)] = {&signature, {}});
    if (*entry->signature != signature) {
        throw ListenerException(fmt::format(
            "Attempting to add listener with inconsistent signature for event type {}. Current listeners have type {} "
            "and listener being added has type {}",
            name, detail::TypeName(*entry->signature), detail::TypeName(signature)));
    }
    // Duplicates are kept: a method subscribed twice is called twice.
    entry->handlers.push_back(std::make_shared<const Handler>(std::move(handler)));
}

void Messenger::Unsubscribe(std::string_view name, const std::type_info& signature, const Entity* target,
                            MethodId method) {
    State::Entry* entry = State::Get().Find(name);
    if (!entry) return;
    if (*entry->signature != signature) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener with inconsistent signature for event type {}. Current listeners have type "
            "{} and listener being removed has type {}",
            name, detail::TypeName(*entry->signature), detail::TypeName(signature)));
    }
    auto& handlers = entry->handlers;
    // Searched from the end, so that of two equal subscriptions the later one goes.
    const auto latest = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& handler) {
        return handler->target == target && handler->method == method;
    });
    // A reverse iterator's `base()` lies one past its element: for index 2 it gives 3, and
    // stepping on first gives 2.
    if (latest != handlers.rend()) handlers.erase(std::next(latest).base());
}

void Messenger::Deliver(std::string_view name, const std::type_info& signature, const void* arguments) {
    State& bus = State::Get();
    // The size is read afresh each turn, so an observer added by another still hears this
    // broadcast.
    for (std::size_t i = 0; i < bus.observers.size(); ++i) bus.observers[i](name);
    const State::Entry* entry = bus.Find(name);
    if (!entry) return;
    if (*entry->signature != signature) {
        throw BroadcastException(fmt::format(
            "Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.", name));
    }
    // Walks a copy, since a handler may change the list or erase the entry. One subscribed
    // meanwhile waits for the next broadcast, one unsubscribed is still called, and one whose
    // target has died is skipped.
    for (const auto& handler : std::vector(entry->handlers))
        if (handler->target) handler->call(arguments);
}

void Messenger::MarkAsPermanent(std::string_view name) { State::Get().permanentMessages.emplace(name); }

void Messenger::Cleanup() {
    State& bus = State::Get();
    // Names are spared by the mark alone, which may be set before anyone subscribes. Observers
    // stay too.
    std::erase_if(bus.eventTable, [&](const auto& entry) { return !bus.permanentMessages.contains(entry.first); });
}

void Messenger::Observe(std::function<void(std::string_view)> observer) {
    State::Get().observers.push_back(std::move(observer));
}

void Messenger::PrintEventTable() {
    Log::Info("\t\t\t=== MESSENGER PrintEventTable ===");
    // This goes round `Find`, so the counts may include dead listeners not yet swept out.
    for (const auto& [name, entry] : State::Get().eventTable)
        Log::Info(fmt::format("\t\t\t{}\t\t{} x {}", name, entry.handlers.size(), detail::TypeName(*entry.signature)));
    Log::Info("\n");
}

}  // namespace glint
