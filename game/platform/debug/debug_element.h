/// The switch that gates the developer tools. Nothing in the shipped game can turn it on.
#pragma once

#include "engine/scene/component.h"

namespace glint {

/// Its object is active only while the switch is on.
class DebugElement : public Component {
public:
    static bool& debugEnabled();
    /// Whether the button that flips the switch is offered.
    static bool& showDebugButton();

protected:
    void OnStart() override { Object()->SetActive(debugEnabled()); }
};

/// Despite its name, it turns the tools off.
class EnableDebugButtons final : public Component {
public:
    bool showDebugButtons = false;

private:
    void OnCreate() override;
};

class DebugElementsSwitcher final : public Component {
public:
    static void Describe(TypeBuilder<DebugElementsSwitcher>& type);

    void EnableDebugButtonClicked();

private:
    void OnCreate() override;
};

/// Keeps its object across scene changes.
class Persistent final : public Component {
    void OnCreate() override { Object()->KeepAcrossScenes(); }
};

}  // namespace glint
