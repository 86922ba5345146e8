#include "core/bus/clean_messenger.h"

#include <limits>

#include "core/bus/messenger.h"
#include "engine/scene/type_builder.h"

namespace glint {

void MessengerHelper::OnCreate() { Object()->KeepAcrossScenes(); }
void MessengerHelper::OnDisable() { Messenger::Cleanup(); }
GLINT_COMPONENT(MessengerHelper);

void CleanMessenger::Describe(TypeBuilder<CleanMessenger>& type) {
    // Ahead of everything, so that the subscriptions of the scene being entered survive.
    type.ExecutionOrder(std::numeric_limits<int>::min());
}

void CleanMessenger::OnEnable() {
    Messenger::Cleanup();
    Resources::ReleaseUnused();
}
GLINT_COMPONENT(CleanMessenger);

}  // namespace glint
