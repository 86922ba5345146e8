/*
 * Holds the two switches behind the developer tools and applies them to scene objects. A
 * DebugElement reads debugEnabled when it starts, while the switcher button flips it and updates
 * the existing tools at once.
 */
#include "platform/debug/debug_element.h"

#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"
#include "platform/console/debug_screen.h"

namespace glint {
namespace {

struct Switches {
    bool debugEnabled = false, showDebugButton = false;
};

}  // namespace

GLINT_COMPONENT(DebugElement);
GLINT_COMPONENT(EnableDebugButtons);
GLINT_COMPONENT(DebugElementsSwitcher);
GLINT_COMPONENT(Persistent);

// Gives a reference into the world's service, so callers assign through it and all see the same
// value.
bool& DebugElement::debugEnabled() { return World::Service<Switches>().debugEnabled; }
bool& DebugElement::showDebugButton() { return World::Service<Switches>().showDebugButton; }

void EnableDebugButtons::OnCreate() {
    DebugElement::debugEnabled() = DebugElement::showDebugButton() = showDebugButtons = false;
}

void DebugElementsSwitcher::Describe(TypeBuilder<DebugElementsSwitcher>& type) {
    type.Method("EnableDebugButtonClicked", &DebugElementsSwitcher::EnableDebugButtonClicked);
}

void DebugElementsSwitcher::OnCreate() {
    // Checked only at creation, so showDebugButton must be set before then for the button to stay.
    if (!DebugElement::showDebugButton()) Object()->SetActive(false);
}

void DebugElementsSwitcher::EnableDebugButtonClicked() {
    const bool enabled = DebugElement::debugEnabled() = !DebugElement::debugEnabled();
    // The search includes inactive objects; otherwise tools that were switched off could not be
    // brought back.
    for (const Ref<DebugElement>& tool : Scenes::FindAll<DebugElement>(Search::All)) tool->Object()->SetActive(enabled);
    // The console is made on the first switch-on that finds none, and reused afterwards.
    if (!enabled || Scenes::FindFirst<DebugScreen>(Search::All)) return;
    const Ref<SceneObject> console = SceneObject::Create("DebugConsole");
    console->Add<DebugScreen>();
    // DebugScreen overrides OnStart, so a plain DebugElement beside it applies the gate to the
    // object.
    console->Add<DebugElement>();
}

}  // namespace glint
