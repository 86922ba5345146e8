/*
 * Works out which top-level keys of an override document change a default one, and merges them
 * into it. `GetConfigDiff` parses both texts and passes each key they share to `CompareKeys`,
 * which looks up a comparer in a table built on the game's own getters. `CompareConfigs` lays the
 * resulting differences over the default.
 */
#include "core/config/config_comparison.h"

#include "core/config/config_utils.h"
#include "core/helpers/json_values.h"
#include "engine/host/log.h"

namespace glint::ConfigUtils {
namespace {

// Taking the getter as a template argument gives every instance the same plain signature, so all
// fit in one table.
template <auto Getter>
bool Same(const Json& a, const Json& b) {
    const auto first = Getter(a);
    return first == Getter(b);
}

// Unlike `Same`, this counts wheels as different when either cannot be read, even if both fail
// alike.
bool SameWheel(const Json& a, const Json& b) {
    WheelConfig first, second;
    return GetWheelConfig(a, first) && GetWheelConfig(b, second) && first == second;
}

// For keys whose override is ignored: if the default has the key, its value stays in the merged
// document.
bool NeverDiffers(const Json&, const Json&) { return true; }

// A key without a row here is reported as different even when its values are equal, so a new
// configuration key needs one.
constexpr std::pair<const char*, bool (*)(const Json&, const Json&)> COMPARERS[] = {
    {"defaults", Same<GetDefaults>},
    {"forceNetworkToSpendCoins", Same<GetForceNetworkToSpendCoins>},
    {"flurriks", Same<GetFlurriks>},
    {"specialOffers", Same<GetSpecialOffersActiveStatus>},
    {"verticalControl", Same<GetVerticalControl>},
    {"testAB", Same<GetTestAB>},
    {"localizationVersion", Same<GetLocalizationVersion>},
    {"levelsVersion", Same<GetLevelsVersion>},
    {"rateCoinsReward", Same<GetRateCoinsReward>},
    {"maxFTUELevel", Same<GetMaxFTUELevel>},
    {"inApps", Same<GetInAppsAllPlatforms>},
    {"specialOffersData", Same<GetSpecialOffersAllPlatforms>},
    {"promoInApps", Same<GetPromoInApps>},
    {"virtualInAppsPrices", Same<GetVirtualInApps>},
    {"virtualInAppsPricesOffers", Same<GetVirtualInAppsOffers>},
    {"treasures", Same<GetTreasures>},
    {"roadblocks", Same<GetRoadblocks>},
    {"resources", Same<GetResources>},
    {"wheelTiers", Same<GetWheelTiers>},
    {"wheelChests", Same<GetWheelChests>},
    {"ratePopoverLevels", Same<GetRatePopoverLevels>},
    {"powerups", Same<GetPowerUpsAvailable>},
    {"preLevelPowerups", Same<GetPreLevelPowerUpsAvailable>},
    {"undo", Same<GetUndoConfiguration>},
    {"wheelConfig", SameWheel},
    {"backendUrl", NeverDiffers},
    {"backendRequestsTimeout", NeverDiffers},
};

}  // namespace

bool CompareKeys(const std::string& key, const Json& defaults, const Json& overrides) {
    for (const auto& [name, same] : COMPARERS)
        if (key == name) return same(defaults, overrides);
    Log::Warning("[ConfigUtils] Error comparing configs. There is no information about the key " + key + ".");
    return false;
}

Json GetConfigDiff(const std::string& defaultConfig, const std::string& overrideConfig, std::string& error) {
    error.clear();
    const Json defaults = JsonValues::Parse(defaultConfig);
    const Json overrides = JsonValues::Parse(overrideConfig);
    // An override that is a valid but empty object is an error too, not a document without
    // differences.
    if (!defaults.is_object())
        error = "[ConfigEditor] Invalid default JSON.";
    else if (!overrides.is_object() || overrides.empty())
        error = "[ConfigEditor] Override JSON is empty.";
    if (!error.empty()) return nullptr;

    Json differences = Json::object();
    // Keys found only in the default are not visited, so an override cannot remove any. If both
    // have `rateCoinsReward` 5 but `maxFTUELevel` goes from 7 to 9, only `maxFTUELevel` is kept,
    // as the override writes it.
    for (const auto& [key, value] : JsonValues::Object(overrides))
        if (!defaults.contains(key) || !CompareKeys(key, defaults, overrides)) differences[key] = value;
    return differences;
}

bool CompareConfigs(const std::string& defaultConfig, const std::string& overrideConfig, std::string& resultConfig,
                    std::string& error) {
    const Json differences = GetConfigDiff(defaultConfig, overrideConfig, error);
    if (!error.empty()) {
        resultConfig.clear();
        return false;
    }
    // The default is known to be an object here, since `GetConfigDiff` reported no error.
    Json merged = JsonValues::Parse(defaultConfig);
    merged.update(differences);
    resultConfig = JsonValues::Write(merged);
    return differences.empty();
}

}  // namespace glint::ConfigUtils
