/*
 * Answers whether at least one life is left, and notes for the store which context an offer came
 * from.
 */
#include "ui/dialogs/lives_offer.h"

#include "economy/lives/lives_system.h"
#include "economy/store/in_apps_manager.h"

namespace glint {

bool HasLifeLeft() { return LivesSystem::Instance()->Lives() > 0; }

void OfferLives(const std::string& storeContext, Action, Action) { InAppsManager::context() = storeContext; }

}  // namespace glint
