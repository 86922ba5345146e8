#include "engine/host/log.h"

#include <vector>

namespace glint {
namespace {

/// Not a service: the log is wanted before a world exists and after it has ended.
std::vector<std::weak_ptr<const Log::Listener>> listeners;

}  // namespace

Log::Subscription Log::Listen(Listener listener) {
    std::erase_if(listeners, [](const auto& weak) { return weak.expired(); });
    Subscription subscription = std::make_shared<const Listener>(std::move(listener));
    listeners.push_back(subscription);
    return subscription;
}

void Log::Write(LogKind kind, std::string_view message, std::string_view place) {
    for (const auto& weak : std::vector(listeners)) {
        if (const Subscription listener = weak.lock()) (*listener)(kind, message, place);
    }
}

}  // namespace glint
