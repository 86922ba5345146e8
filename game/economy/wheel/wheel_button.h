/// The prize wheel's button on the map's HUD, which counts down to the next free spin.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Label;

class WheelButton final : public Component {
public:
    Ref<Label> numSpinsText;
    Ref<SceneObject> SignFree, SignLocked;

    static void Describe(TypeBuilder<WheelButton>& type);

    void ShowBrendlePopover();
    /// Particles do not fade with the HUD, so they are switched.
    void OnHideMenu() { SwitchParticles(false); }
    void OnShowMenu() { SwitchParticles(true); }

private:
    void OnStart() override { StartRoutine(KeepCounting()); }
    Routine KeepCounting();
    void SwitchParticles(bool on);
};

}  // namespace glint
