/// The bus events of the screens and dialogs.
#pragma once

#include <functional>
#include <string>

#include "core/bus/event.h"

namespace glint {

class VelmoraUser;

/// May be empty.
using Action = std::function<void()>;

namespace events {

/// The dimming has faded out, or a scene change is over.
inline constexpr Event<> OverlayHidden{"OverlayHidden"};
inline constexpr Event<> SettingsPopoverClosed{"SettingsPopoverClosed"};
/// Another pack of the continue offer has been chosen.
inline constexpr Event<> MoreBallsChanged{"MoreBallsChanged"};

inline constexpr Event<> TravellingParticlesArrived{"TravellingParticlesArrived"};
inline constexpr Event<std::string> TravelParticleArrived{"TravelParticleArrived"};

// Answered by the scene's `AlertsLoadingPopover`.
inline constexpr Event<> ShowGenericLoading{"ShowGenericLoading"};
inline constexpr Event<std::string> ShowWaitingMessage{"ShowWaitingMessage"};
inline constexpr Event<std::string, Action> ShowMessage{"ShowMessage"};
/// With the actions for accepting and for cancelling.
inline constexpr Event<std::string, Action, Action> ShowConfirmationMessage{"ShowConfirmationMessage"};
inline constexpr Event<Action> CloseLoading{"CloseLoading"};
inline constexpr Event<> ShowRestartApp{"ShowRestartApp"};
inline constexpr Event<Action, std::string> ShowCheckTransactionPopUp{"ShowCheckTransactionPopUp"};
/// The local record, the cloud's, and what to tell whether the player chose the local one.
inline constexpr Event<const VelmoraUser*, const VelmoraUser*, std::function<void(bool)>> ShowDataConflict{
    "ShowDataConflict"};

}  // namespace events
}  // namespace glint
