/// The bus events of the platform bindings.
#pragma once

#include "core/bus/event.h"

namespace glint::events {

inline constexpr Event<> ShareVideo{"ShareVideo"};

}  // namespace glint::events
