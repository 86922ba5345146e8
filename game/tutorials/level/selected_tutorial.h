/// What the intros and the lessons both need to know of the level being played.
#pragma once

#include "core/levels/level.h"

namespace glint {

/// The progress preference that is 1 once the creatures have been taught: the only lesson that is not repeated.
inline constexpr const char* FLURRIKS_TUTORIAL_PREF = "FlurriksTutorial";

inline Tutorials SelectedTutorial() {
    return Level::Instance()->GetTutorialByLevel(Level::Instance()->SelectedLevel().codifiedIndex);
}

/// The lessons that a companion introduces.
constexpr bool FollowsTimedIntro(Tutorials tutorial) {
    return tutorial == Tutorials::HEART || tutorial == Tutorials::HOLES || tutorial == Tutorials::PAINT;
}

}  // namespace glint
