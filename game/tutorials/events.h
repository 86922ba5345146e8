/// The bus events of the intros.
#pragma once

#include "core/bus/event.h"

namespace glint::events {

/// Not sent for the first level's intro.
inline constexpr Event<> SkipIntro{"SkipIntro"};

}  // namespace glint::events
