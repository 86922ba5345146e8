/// The two components that empty the message bus.
#pragma once

#include "engine/scene/component.h"

namespace glint {

/// Made with the bus; empties it when the run ends.
class MessengerHelper final : public Component {
    void OnCreate() override;
    void OnDisable() override;
};

/// Empties the bus and releases unused assets when its scene is entered. It belongs in the buffer scene.
class CleanMessenger final : public Component {
public:
    static void Describe(TypeBuilder<CleanMessenger>& type);

private:
    void OnEnable() override;
};

}  // namespace glint
