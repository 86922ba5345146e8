/*
 * Reads store items, promotions, virtual prices and special offers from the configuration
 * document. A getter opens its key, picks one platform's list where the key is split by platform,
 * and passes each object to a reader that builds the record. A reader that throws ends the list,
 * with the earlier records kept, while an offer turned down through Skip is left out and reading
 * goes on. The variants for all platforms run the single-platform getter once for each name.
 */
#include "core/config/config_reading.h"
#include "core/config/config_utils.h"
#include "engine/host/application.h"

namespace glint::ConfigUtils {

using namespace JsonValues;

namespace {

constexpr const char* DEFAULT_DISCOUNT = "55";

// The returned reference points into the document, which must outlive its use.
const Json::array_t& PlatformList(const Json& platforms, const std::string& platform) {
    return List(Member(platforms, platform.empty() ? "Android" : platform));
}

template <class Entry>
NamedTable<std::vector<Entry>> ForAllPlatforms(const Json& config,
                                               std::vector<Entry> (*get)(const Json&, const std::string&)) {
    NamedTable<std::vector<Entry>> lists;
    // Each platform is read on its own, so an error in one list leaves the others whole, and all
    // three names get an entry even when it is empty.
    for (const char* platform : {"iOS", "Android", "Amazon"}) lists[platform] = get(config, platform);
    return lists;
}

std::string OptionalText(const Json& object, const char* key) {
    return object.contains(key) ? TextMember(object, key) : "";
}
int OptionalInt(const Json& object, const char* key) { return object.contains(key) ? IntMember(object, key) : 0; }

DateTime ReadDate(const std::string& text) {
    if (const auto date = ParseDateTime(text)) return *date;
    throw Error("\"" + text + "\" is not of the form yyyy-MM-dd HH:mm:ss");
}

std::optional<TimeSpan> OptionalSpan(const Json& object, const char* key) {
    const std::string text = OptionalText(object, key);
    // An absent key and an empty text both mean no span; a text that is present but does not parse
    // throws.
    if (text.empty()) return std::nullopt;
    if (const auto span = ParseTimeSpan(text)) return span;
    throw Error("\"" + text + "\" is not a time span");
}

// The old price is copied from the item, so the item's price and formattedPrice must be filled
// before this call.
InAppConfigOffer ReadDiscount(const Json& object, const InAppConfig& item) {
    return {.upText = TextMember(object, "upText"),
            .downText = TextMember(object, "downText"),
            .oldId = TextMember(object, "oldId"),
            .oldPrice = item.price,
            .oldFormattedPrice = item.formattedPrice,
            .initTime = ReadDate(TextMember(object, "initTime")),
            .endTime = ReadDate(TextMember(object, "endTime"))};
}

InAppConfig ReadStoreItem(const Json& object) {
    InAppConfig item;
    item.id = TextMember(object, "id");
    item.icon = TextMember(object, "icon");
    item.coins = IntMember(object, "coins");
    item.freeCoins = OptionalStrictText(object, "freeCoins");
    item.price = Float(Member(object, "price"));
    item.formattedPrice = FormatPrice(item.price);
    // The flags go by the key's presence alone, so "mostPopular": false also sets it.
    item.mostPopular = object.contains("mostPopular");
    item.bestValue = object.contains("bestValue");
    item.unlimitedLivesTime = IntMember(object, "unlimitedLivesTime");
    item.noConsumable = object.contains("noconsumable");
    if (const Json* offer = Find(object, "offer")) item.offer = ReadDiscount(*offer, item);
    return item;
}

void ReadSchedule(const Json& object, SpecialOffer& offer) {
    if (const std::string start = OptionalText(object, "initTime"); !start.empty()) offer.initTime = ReadDate(start);
    offer.duration = OptionalSpan(object, "duration");
    // Each step depends on the one before: repetitions count only with a duration, and an offset
    // only with at least one repetition. With a duration and 0 repetitions, "offset" is not even
    // parsed.
    if (offer.duration) offer.repetitions = OptionalInt(object, "repetitions");
    if (offer.repetitions >= 1) offer.offset = OptionalSpan(object, "offset");
    offer.endOffset = OptionalSpan(object, "endoffset");
}

// The nullopt result lets a reader log its reason and leave in one return statement. The reason is
// logged in debug builds only.
std::nullopt_t Skip(void (*log)(std::string_view), const std::string& reason) {
    if (Application::IsDebugBuild()) log(reason);
    return std::nullopt;
}

/// None for an offer that is skipped without ending the list.
std::optional<SpecialOffer> ReadSpecialOffer(const Json& object) {
    SpecialOffer offer;
    offer.id = TextMember(object, "id");
    // The id becomes the key of a stored preference, so it is checked before anything else is
    // read.
    if (!SpecialOffer::IsUsableId(offer.id)) return Skip(Log::Info, "A special offer has an invalid id");
    offer.priority = OptionalInt(object, "priority");
    offer.inapp = TextMember(object, "inapp");
    if (offer.inapp.empty()) return Skip(Log::Info, "Special offer " + offer.id + " has an invalid in-app id");
    offer.name = OptionalText(object, "name");
    offer.price = Float(Member(object, "price"));
    // Only an absent key takes the default; an empty discount text stays empty.
    offer.discount = object.contains("discount") ? TextMember(object, "discount") : DEFAULT_DISCOUNT;
    ReadSchedule(object, offer);
    offer.conditions = OptionalText(object, "conditions");
    for (const auto& [name, quantity] : Object(Member(object, "elems")))
        offer.elements[EnumMember<SpecialOfferElements>(name)] = Int(quantity);
    if (offer.elements.empty()) return Skip(Log::Error, "Special offer " + offer.id + " doesn't contain any element");
    return offer;
}

}  // namespace

std::vector<InAppConfig> GetInApps(const Json& config, const std::string& platform) {
    return ReadKey(config, "inApps", std::vector<InAppConfig>{}, [&](const Json& platforms, auto& items) {
        for (const Json& object : PlatformList(platforms, platform)) items.push_back(ReadStoreItem(object));
    });
}

NamedTable<std::vector<InAppConfig>> GetInAppsAllPlatforms(const Json& config) {
    return ForAllPlatforms(config, GetInApps);
}

std::vector<PromoInAppConfig> GetPromoInApps(const Json& config) {
    return ReadKey(config, "promoInApps", std::vector<PromoInAppConfig>{}, [](const Json& promotions, auto& items) {
        // The key of each promotion becomes its id.
        for (const auto& [id, object] : Object(promotions))
            items.push_back(
                {id, IntMember(object, "coins"), TextMember(object, "name"), object.contains("noconsumable")});
    });
}

NamedTable<int> GetVirtualInApps(const Json& config) {
    return ReadTable<int>(config, "virtualInAppsPrices",
                          [](const std::string&, const Json& price) { return Int(price); });
}

NamedTable<VirtualInAppOffer> GetVirtualInAppsOffers(const Json& config) {
    return ReadTable<VirtualInAppOffer>(
        config, "virtualInAppsPricesOffers", [](const std::string& id, const Json& deal) {
            // A deal is either a whole number or an array of a number and a text: 90 fills the
            // amount alone, and [90, "x"] fills both.
            if (deal.is_number_integer()) return VirtualInAppOffer{id, Int(deal)};
            return VirtualInAppOffer{id, Int(Item(deal, 0)), Text(Item(deal, 1)).value_or("")};
        });
}

// GetSpecialOffers does not consult this switch, so callers have to test it themselves.
bool GetSpecialOffersActiveStatus(const Json& config) { return ReadValue(config, "specialOffers", false, Bool); }

std::vector<SpecialOffer> GetSpecialOffers(const Json& config, const std::string& platform) {
    return ReadKey(config, "specialOffersData", std::vector<SpecialOffer>{}, [&](const Json& platforms, auto& offers) {
        for (const Json& object : PlatformList(platforms, platform))
            if (auto offer = ReadSpecialOffer(object)) offers.push_back(std::move(*offer));
    });
}

NamedTable<std::vector<SpecialOffer>> GetSpecialOffersAllPlatforms(const Json& config) {
    return ForAllPlatforms(config, GetSpecialOffers);
}

}  // namespace glint::ConfigUtils
