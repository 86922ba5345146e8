/*
 * Works out when special offers run and picks the one to show. Offers come from the configuration,
 * while the current offer, remembered starts, purchases and the pause after a purchase are kept in
 * the preferences. Selection drops offers that are excluded, bought by this player, ended or
 * failing their conditions, then takes the highest priority. Times are compared with the server's
 * date from AppConfig.
 */
#include "economy/offers/special_offers.h"

#include "core/config/app_config.h"
#include "core/helpers/date_text.h"
#include "core/helpers/strings.h"
#include "core/player/save_manager.h"
#include "core/rules/business_rules.h"
#include "engine/host/preferences.h"
#include "map/screen/map_ui_controller.h"
#include "map/screen/menu_controller.h"

namespace glint::SpecialOffers {
namespace {

constexpr const char* PURCHASES_KEY = "PurchasedSpecialOffers";

DateTime Now() { return AppConfig::Instance()->NowDateFromServer(); }
std::optional<DateTime> StoredDate(const std::string& key) {
    return ParseDateTime(Preferences::GetString(key), STORED_DATE_SEPARATOR);
}

bool IsAmong(const std::string& id, const std::vector<std::string>& ids) {
    return std::ranges::any_of(ids, [&](const std::string& other) { return Strings::EqualsIgnoreCase(id, other); });
}

// Purchases are kept for several players on one device, so an offer bought under another id stays
// open to this one.
bool WasBought(const SpecialOffer& offer) {
    return std::ranges::any_of(GetPurchasedSpecialOffers(), [&](const auto& purchases) {
        return Strings::EqualsIgnoreCase(purchases.first, SaveManager::User().FBUserID) &&
               IsAmong(offer.id, purchases.second);
    });
}

/// An offer with a fixed start may not begin while the current one, or the pause after it, still runs.
bool MayReplace(const SpecialOffer& current, const SpecialOffer& offer) {
    // An offer of equal priority never replaces the current one. If the current one with its pause
    // runs to the 10th, an offer fixed to start on the 8th is held back, but one without a fixed
    // start is not.
    const std::optional<DateTime> free = GetEndTimePlusOffset(current);
    return offer.priority > current.priority && !(free && offer.initTime && *offer.initTime < *free);
}

}  // namespace

std::optional<DateTime> GetEndTime(const SpecialOffer& offer) {
    if (!offer.duration) return std::nullopt;
    const DateTime beginning = offer.initTime ? *offer.initTime : StoredDate(offer.id + "InitTime").value_or(Now());
    const std::int64_t repetitions = offer.repetitions;
    // Each repetition adds one more run, with an offset between runs but none after the last. Two
    // repetitions of 3 days with an offset of 1 day last 3 * 3 + 2 * 1 = 11 days.
    return beginning + *offer.duration * (repetitions + 1) +
           offer.offset.value_or(TimeSpan{}) * std::max<std::int64_t>(repetitions, 0);
}

std::optional<DateTime> GetEndTimePlusOffset(const SpecialOffer& offer) {
    const std::optional<DateTime> end = GetEndTime(offer);
    return end ? std::optional(*end + offer.endOffset.value_or(TimeSpan{})) : std::nullopt;
}

void SaveInitTimeFromServer(const SpecialOffer& offer) {
    if (!offer.initTime) Preferences::SetString(offer.id + "InitTime", FormatDateTime(Now(), STORED_DATE_SEPARATOR));
}

bool ContinueBeingValid(const SpecialOffer& offer) {
    const std::optional<DateTime> end = GetEndTime(offer);
    // The end itself is already outside the offer. One without a duration has no end and rests on
    // its conditions alone.
    return !(end && *end <= Now()) &&
           (offer.conditions.empty() || BusinessRules::Instance()->CheckCondition(offer.conditions));
}

std::optional<SpecialOffer> SelectSpecialOffer(const std::vector<std::string>& excludedArray) {
    const std::optional<SpecialOffer>& current = SpecialOffer::currentSpecialOffer();
    std::optional<SpecialOffer> best;
    for (const SpecialOffer& offer : AppConfig::Instance()->SpecialOffers) {
        if (IsAmong(offer.id, excludedArray) || WasBought(offer) || !ContinueBeingValid(offer)) continue;
        // The comparison is strict, so among equal priorities the one configured first wins.
        if ((!current || MayReplace(*current, offer)) && (!best || offer.priority > best->priority)) best = offer;
    }
    return best;
}

std::optional<SpecialOffer> LoadCurrent() {
    if (!Preferences::HasKey(SpecialOffer::CURRENT_KEY)) return std::nullopt;
    return SpecialOffer::LoadFromPlayerPrefs(Preferences::GetString(SpecialOffer::CURRENT_KEY));
}

void ResetSpecialOffer() {
    if (Preferences::HasKey(SpecialOffer::CURRENT_KEY)) {
        SpecialOffer::DeleteCurrentSpecialOffer(Preferences::GetString(SpecialOffer::CURRENT_KEY));
    }
    // The button is hidden even when no current offer was stored; away from the map there is none
    // to hide.
    if (const Ref<MapUIController> map = MapUIController::Current()) map->menuController->ShowSpecialOfferButton(false);
}

std::map<std::string, std::vector<std::string>> GetPurchasedSpecialOffers() {
    std::map<std::string, std::vector<std::string>> purchases;
    // "7-a;7-b;" becomes player 7 with a and b. The closing semicolon leaves an empty last piece,
    // which the check below drops along with entries that lack either id.
    for (const std::string& entry : Strings::Split(Preferences::GetString(PURCHASES_KEY), ';')) {
        const std::vector<std::string> ids = Strings::Split(entry, '-');
        if (ids.size() >= 2 && !ids[0].empty() && !ids[1].empty()) purchases[ids[0]].push_back(ids[1]);
    }
    return purchases;
}

void SavePurchasedSpecialOffer(const SpecialOffer& offer) {
    // Appends to the stored text, so earlier purchases of every player are kept. The separators
    // must match those that GetPurchasedSpecialOffers splits by.
    Preferences::SetString(PURCHASES_KEY, fmt::format("{}{}-{};", Preferences::GetString(PURCHASES_KEY),
                                                      SaveManager::User().FBUserID, offer.id));
}

bool IsPaused() {
    const std::optional<DateTime> end = StoredDate(PAUSE_KEY);
    return end && Now() < *end;
}

}  // namespace glint::SpecialOffers
