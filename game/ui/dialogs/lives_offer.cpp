/*
 * Checks for a life and opens the lives dialog. The store context is shared and must be set first,
 * so that it is in place before any purchase.
 */
#include "ui/dialogs/lives_offer.h"

#include "economy/lives/lives_popover.h"
#include "economy/lives/lives_system.h"
#include "economy/store/in_apps_manager.h"
#include "ui/dialogs/ui_controller.h"

namespace glint {

bool HasLifeLeft() { return LivesSystem::Instance()->Lives() > 0; }

void OfferLives(const std::string& storeContext, Action onRefill, Action onCancel) {
    InAppsManager::context() = storeContext;
    UIController::Instance->livesPopover()->ShowLivesPopUp(true, std::move(onRefill), std::move(onCancel));
}

}  // namespace glint
