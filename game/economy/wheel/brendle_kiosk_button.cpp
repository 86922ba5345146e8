/*
 * Opens the shop keeper's dialog when the map button accepts the click and the player's level has
 * reached WHEN_SHOW_BRENDLE.
 */
#include "economy/wheel/brendle_kiosk_button.h"

#include "core/player/save_manager.h"
#include "engine/scene/type_builder.h"
#include "map/map_controller.h"
#include "map/screen/map_ui_controller.h"

namespace glint {

GLINT_COMPONENT(BrendleKioskButton);

void BrendleKioskButton::OnStart() {
    MapButton::OnStart();
    // Set after the base class has started, so this value stands.
    interactable = true;
}

bool BrendleKioskButton::OnClick(bool ignoreBlock) {
    if (!MapButton::OnClick(ignoreBlock) || SaveManager::User().MaxLevel() < MapController::WHEN_SHOW_BRENDLE)
        return false;
    MapUIController::Current()->ShowBrendlePopover();
    return true;
}

}  // namespace glint
