/*
 * Keeps the map button in step with WheelManager by asking it once a second, from the start of the
 * component on. Nothing notifies the button of a spin, so a change may show up to a second late.
 */
#include "economy/wheel/wheel_button.h"

#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "economy/wheel/wheel_manager.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "map/map_controller.h"
#include "map/screen/map_ui_controller.h"

namespace glint {

void WheelButton::Describe(TypeBuilder<WheelButton>& type) {
    type.Required("numSpinsText", &WheelButton::numSpinsText)
        .Required("SignFree", &WheelButton::SignFree)
        .Required("SignLocked", &WheelButton::SignLocked)
        .Method("ShowBrendlePopover", &WheelButton::ShowBrendlePopover);
}
GLINT_COMPONENT(WheelButton);

void WheelButton::ShowBrendlePopover() { MapUIController::Current()->ShowBrendlePopover(); }

Routine WheelButton::KeepCounting() {
    for (;;) {
        const Ref<WheelManager> wheel = WheelManager::Instance();
        const bool free = wheel->SpinAvailable();
        numSpinsText->text = free ? Localization::Instance()->Get("free_mayus") : wheel->SecondsForNextSpinFormatted();
        // Below the required level a free spin shows neither sign, though the text still says that
        // it is free.
        SignFree->SetActive(free && SaveManager::User().MaxLevel() >= MapController::WHEN_SHOW_BRENDLE);
        SignLocked->SetActive(!free);
        co_await Seconds(1);
    }
}

void WheelButton::SwitchParticles(bool on) {
    // Switches the objects that carry the particles and leaves SignFree to KeepCounting, which
    // sets it every second.
    for (const Ref<ParticleSystem> particles : SignFree->GetAllInChildren<ParticleSystem>(Search::All))
        particles->Object()->SetActive(on);
}

}  // namespace glint
