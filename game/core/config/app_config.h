/// Everything the game knows before the player record is read: the configuration, the player's segment, the quality
/// level, where the catalogue and the translations come from, and the clock that all timed features share.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/config/config_records.h"
#include "core/config/special_offer.h"
#include "core/config/store_records.h"
#include "core/helpers/json_fwd.h"
#include "core/kinds.h"
#include "core/singleton.h"

namespace glint {

enum class EnvironmentType { PRODUCTION, DEVELOPMENT };

/// The player's A/B group. Its name is the suffix of the documents made for that group.
enum class Segment {
    DEFAULT,
    S0,
    S1,
    S2,
    S3,
    S4,
    S5,
    S6,
    S7,
    S8,
    S9,
    SA,
    SB,
    SC,
    SD,
    SE,
    SF,
    IN_PROGRESS,
    EXTRA_LEVELS
};

class AppConfig final : public Singleton<AppConfig> {
public:
    StartingAmounts Defaults;
    /// The store's packs, followed by one for each special offer.
    std::vector<InAppConfig> InApps;
    std::vector<PromoInAppConfig> PromoInApps;
    /// Coin prices and deals, by store item id.
    NamedTable<int> VirtualInApps;
    NamedTable<VirtualInAppOffer> VirtualInAppsOffers;
    /// The special balls that come with a continue pack, by store item id.
    NamedTable<std::vector<BallType>> ContinuesBoosters;
    bool SpecialOffersActive = false;
    std::vector<SpecialOffer> SpecialOffers;
    bool ForceNetworkToSpendCoins = true;
    bool Flurriks = true;
    NamedTable<Treasure> Treasures;
    NamedTable<Roadblock> Roadblocks;
    std::vector<int> RatePopoverLevels;
    int RateCoinsReward = 0;
    int MaxFTUELevel = -1;
    bool VerticalControl = true;
    NamedTable<std::string> ResourcesInAssetBundles;
    UndoConfig UndoConfiguration;
    std::vector<PowerUpType> PowerUpsAvailable;
    std::vector<PowerUpType> PreLevelPowerUpsAvailable;
    std::string testAB;
    std::string levelsVersion = "0";
    std::string localizationVersion = "0";

    bool ConfigLoaded = false;
    bool ConfigPending = false;
    QualityLevel Quality = QualityLevel::LOW;
    Segment SegmentChosen = Segment::DEFAULT;
    /// Seconds added to the clock.
    int ServerTimeDifference = 0;
    /// Whether the application is in the background.
    bool paused = false;

    /// Prepared by `LoadConfig`; nothing is ever fetched from them.
    EnvironmentType ENVIRONMENT = EnvironmentType::PRODUCTION;
    std::string CONFIG_URL;
    std::string CONFIG_URL_DEFAULT;
    std::string BundleURL;

    /// Reads a cached copy whose hash holds, else the shipped document, and runs the callback before returning.
    void LoadConfig(const std::function<void()>& callback = {});
    /// Replaces every configured value. Whatever is missing or malformed takes its default.
    void ParseConfig(const std::string& text);
    /// Null when the catalogue is not a JSON object.
    Json LoadLevels() const;
    std::optional<std::string> LoadTranslations() const;

    /// Write the cached copies; false when the text is unfit or the file cannot be written.
    bool SaveConfig(const std::string& json) const;
    bool SaveLevels(const std::string& json) const;
    bool SaveLocalization(const std::string& csv) const;

    /// Local time, unaffected by changes to the device's clock.
    DateTime NowDateFromServer() const;
    /// The configuration clock: whole seconds since 2015-08-01 00:00.
    int TotalSecondsFromBaseDate() const;

    void ConfigureTimeSettingsInGame() const;
    void ConfigureTimeSettingsInMap() const;

    /// Takes the benchmark's stored result, or `LOW` without one.
    void SetQualityLevel();
    void SetQualityLevel(QualityLevel quality) { Quality = quality; }

    /// Null when there is none. Valid until the configuration is parsed again.
    const Treasure* GetTreasure(const std::string& id) const { return Treasures.Find(id); }
    /// Also finds an item by the id it had before its discount.
    const InAppConfig* GetInAppById(const std::string& id) const;
    const PromoInAppConfig* GetPromoInApp(const std::string& id) const;

    /// Reports a new A/B test as soon as there is an analytics back end.
    void CheckTestAB();
    std::string GetEnvironmentString() const;
    std::string GetEnvironmentPath() const { return "Production"; }

private:
    void OnCreate() override;
    void OnApplicationPause(bool isPaused) override;

    void ChooseSegment();
    void PrepareAddresses();
    std::string LoadConfigText() const;
    void ParseStore(const Json& config);
    void RestoreRunningOffer();
    void AddStoreItem(const SpecialOffer& offer);
    Routine ReportTestAB();

    bool logNewTestAB = false;
};

}  // namespace glint
