/// The bus events of the economy.
#pragma once

#include <functional>
#include <string>

#include "core/bus/event.h"

namespace glint::events {

/// Asks for an advertisement: what it is for, and the reward for watching it. Nobody listens.
inline constexpr Event<std::string, std::function<void()>> ShowVideo{"ShowVideo"};

}  // namespace glint::events
