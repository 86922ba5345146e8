/*
 * Connects the recorder to the game: the listener turns its availability messages into a signal,
 * and the controller opens the preview after a delay.
 */
#include "platform/recording/replay_kit.h"

#include "engine/host/log.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace ReplayKit {

void Binding::doInternalCall(const internalCall& call) {
    if (!call()) throw std::runtime_error(LastError().value_or("Unkown error occurred"));
}

void Listener::Describe(TypeBuilder<Listener>& type) {
    type.Method("ScreenRecorderDidChangeAvailability", &Listener::ScreenRecorderDidChangeAvailability);
}
GLINT_COMPONENT(Listener);
GLINT_COMPONENT(Debuger);

void Listener::OnCreate() {
    constexpr const char* NAME = "ReplayKitListener";
    // The name is the address for messages, so an object called anything else is reported and
    // renamed at once.
    if (Object()->Name() == NAME) return;
    Log::Error(
        "<color=red>[ReplayKitListener] - Awake[]:</color> This object don´t have the proper name, fixing! "
        "({0} => ReplayKitListener)",
        Object()->Name());
    Object()->SetName(NAME);
}

void Listener::ScreenRecorderDidChangeAvailability(const std::string& newValue) {
    // The message is text, and only an exact "YES" counts as available.
    OnChangeAvailabilityEvent.Emit(newValue == "YES");
}

}  // namespace ReplayKit

GLINT_COMPONENT(ReplayKitController);

void ReplayKitController::ShareVideo() {
    constexpr float SECONDS_TO_FINISH_THE_FILE = 2;
    // Leaves the recorder two seconds to finish the file before the preview opens.
    After(SECONDS_TO_FINISH_THE_FILE, ReplayKit::Binding::Preview);
}

}  // namespace glint
