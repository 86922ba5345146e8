/// One getter for each top-level key of the configuration document.
///
/// No error leaves a getter: a missing or malformed key logs one warning and gives the key's default or, for lists and
/// tables, the entries that were complete before the error.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/config_records.h"
#include "core/config/special_offer.h"
#include "core/config/store_records.h"
#include "core/helpers/json_fwd.h"
#include "core/kinds.h"

namespace glint::ConfigUtils {

std::vector<PowerUpType> DefaultPowerUps();
std::vector<PowerUpType> DefaultPreLevelPowerUps();

StartingAmounts GetDefaults(const Json& config);
bool GetForceNetworkToSpendCoins(const Json& config);
bool GetFlurriks(const Json& config);
bool GetVerticalControl(const Json& config);
int GetMaxFTUELevel(const Json& config);
int GetRateCoinsReward(const Json& config);
std::vector<int> GetRatePopoverLevels(const Json& config);
/// The only key whose absence is not reported.
std::optional<std::string> GetTestAB(const Json& config);
std::optional<std::string> GetLocalizationVersion(const Json& config);
std::optional<std::string> GetLevelsVersion(const Json& config);
NamedTable<std::string> GetResources(const Json& config);

UndoConfig GetUndoConfiguration(const Json& config);
/// These two give their default list after an error, never a partial one.
std::vector<PowerUpType> GetPowerUpsAvailable(const Json& config);
std::vector<PowerUpType> GetPreLevelPowerUpsAvailable(const Json& config);
NamedTable<std::vector<BallType>> GetContinuesBoosters(const Json& config);

NamedTable<Treasure> GetTreasures(const Json& config);
NamedTable<Roadblock> GetRoadblocks(const Json& config);

/// An empty platform means "Android".
std::vector<InAppConfig> GetInApps(const Json& config, const std::string& platform = "");
NamedTable<std::vector<InAppConfig>> GetInAppsAllPlatforms(const Json& config);
std::vector<PromoInAppConfig> GetPromoInApps(const Json& config);
NamedTable<int> GetVirtualInApps(const Json& config);
NamedTable<VirtualInAppOffer> GetVirtualInAppsOffers(const Json& config);
bool GetSpecialOffersActiveStatus(const Json& config);
std::vector<SpecialOffer> GetSpecialOffers(const Json& config, const std::string& platform = "");
NamedTable<std::vector<SpecialOffer>> GetSpecialOffersAllPlatforms(const Json& config);

/// True when all three values were read.
bool GetWheelConfig(const Json& config, WheelConfig& wheel);
NamedTable<WheelTier> GetWheelTiers(const Json& config);
NamedTable<WheelChest> GetWheelChests(const Json& config);

}  // namespace glint::ConfigUtils
