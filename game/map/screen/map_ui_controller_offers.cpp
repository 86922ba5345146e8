// The map's check for a special offer to announce.
#include "core/bus/messenger.h"
#include "economy/offers/special_offers.h"
#include "engine/host/preferences.h"
#include "map/events.h"
#include "map/screen/map_ui_controller.h"
#include "map/screen/menu_controller.h"
#include "tutorials/map/castle_tutorials_manager.h"

namespace glint {
namespace {

constexpr float POPUP_DELAY = 1.2f, POPUP_DELAY_AFTER_COVER = 0.5f;

}  // namespace

// With nothing stored, or a stored offer that fails to load or has become invalid, it goes on to
// choose a new one. A valid offer stays, and the result is then false.
bool MapUIController::SpecialOffers(bool anyPopupShowed) {
    if (!Preferences::HasKey(SpecialOffer::CURRENT_KEY)) return ShowSpecialOffer(anyPopupShowed, nullptr);
    const std::string id = Preferences::GetString(SpecialOffer::CURRENT_KEY);
    const std::optional<SpecialOffer> current = SpecialOffer::LoadFromPlayerPrefs(id);
    // Assigned before the check, so a failed load leaves the shared offer empty and not at an
    // earlier value.
    SpecialOffer::currentSpecialOffer() = current;
    if (!current || !SpecialOffers::ContinueBeingValid(*current)) {
        SpecialOffer::DeleteCurrentSpecialOffer(id);
        return ShowSpecialOffer(anyPopupShowed, nullptr);
    }

    // An offer without a fixed start gives way to any other.
    if (!anyPopupShowed && !current->initTime) {
        if (const auto other = SpecialOffers::SelectSpecialOffer({id})) {
            SpecialOffer::DeleteCurrentSpecialOffer(id);
            SpecialOffer::SaveCurrentSpecialOffer(*other);
            // The pointer leads into a local optional, so it is good only during this call.
            return ShowSpecialOffer(false, &*other);
        }
    }
    menuController->OfferIcon->SetActive(false);
    return false;
}

bool MapUIController::ShowSpecialOffer(bool anyPopupShowed, const SpecialOffer* priorityOffer) {
    // A priority offer has already been saved by the caller, so it skips both the checks and the
    // saving.
    if (!priorityOffer) {
        if (anyPopupShowed || CastleTutorialsManager::WillShowTutorial() || SpecialOffers::IsPaused()) return false;
        const auto offer = SpecialOffers::SelectSpecialOffer();
        if (!offer) return false;
        SpecialOffer::SaveCurrentSpecialOffer(*offer);
    }
    dailyPopup = DailyPopupEnum::specialOffers;
    if (MenuController::menuShowed()) {
        DailyPopup();
    } else {
        // The HUD is not in yet, so the popup waits for the cover's camera to finish. The flag
        // tells DailyPopup to drop that listener and to use the shorter delay: 0.5 seconds in
        // place of 1.2.
        comesFromMapCover = true;
        Messenger::AddListener(events::CoverCameraAnimEnded, this, &MapUIController::DailyPopup);
    }
    return true;
}

void MapUIController::DailyPopup() {
    if (comesFromMapCover) Messenger::RemoveListener(events::CoverCameraAnimEnded, this, &MapUIController::DailyPopup);
    Schedule("ShowDailyPopup", comesFromMapCover ? POPUP_DELAY_AFTER_COVER : POPUP_DELAY);
}

}  // namespace glint
