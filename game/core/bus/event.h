/// Declares an event of the message bus: its name, and the types of its arguments.
#pragma once

#include <string_view>

#include "engine/scene/ref.h"

namespace glint {

/// Each library lists its events in its events.h:
///
///     inline constexpr Event<Ref<Ball>, bool> BallDied{"BallDied"};
///
/// For a name known only at run time, make one on the spot: `Event<int>{name}`.
template <class... Args>
struct Event {
    static_assert(sizeof...(Args) <= 3, "an event has at most three arguments");

    std::string_view name;
};

}  // namespace glint
