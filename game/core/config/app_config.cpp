/*
 * Gathers what the game needs before play: `OnCreate` counts the start, settles the quality level
 * and draws or restores the segment, and `LoadConfig` then reads that segment's document and
 * parses it into the public fields. The segment has to be chosen before a load, because it selects
 * the document. Everything in `LoadConfig` happens inside the call, callback included. Preferences
 * carry the segment, boot count, running offer and last reported A/B test from one run to the
 * next; waiting for analytics is left to a routine that `CheckTestAB` starts.
 */
#include "core/config/app_config.h"

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/config/build_version.h"
#include "core/config/config_utils.h"
#include "core/config/service_settings.h"
#include "core/helpers/json_values.h"
#include "core/helpers/strings.h"
#include "core/quality/quality_benchmark.h"
#include "core/quality/quality_benchmark_settings.h"
#include "economy/wheel/wheel_manager.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/host/preferences.h"
#include "engine/math/random.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

constexpr std::chrono::local_days BASE_DATE{std::chrono::year{2015} / 8 / 1};
/// Coming back after longer than this counts as a new start.
constexpr int NEW_BOOT_AFTER_SECONDS = 60;
// A longer step means fewer physics steps for the same simulated time: about 43 a second at 0.023,
// about 30 at 0.033.
constexpr float GAME_PHYSICS_STEP = 0.023f;
constexpr float LOWEST_QUALITY_PHYSICS_STEP = 0.033f;
constexpr float GAME_TIME_SCALE = 1.15f;
constexpr float ANALYTICS_POLL_SECONDS = 0.1f;

void CountBoot() { Preferences::SetInt("boots", Preferences::GetInt("boots", 0) + 1); }

// With version 1.7.1, "testAB" becomes "testAB_1.7.1", so values stored by one version are not
// found by the next, which starts from the defaults again.
std::string ForThisVersion(const char* key) { return fmt::format("{}_{}", key, BuildVersion::Version); }

void StoreIfMissing(const std::string& key, const char* value) {
    if (!Preferences::HasKey(key)) Preferences::SetString(key, value);
}

// The result of `GetWheelConfig` is not consulted: whatever `settings` holds afterwards is copied
// to the wheel. Tiers and chests are read separately from the same document.
void ConfigureWheel(const Json& config) {
    WheelConfig settings;
    ConfigUtils::GetWheelConfig(config, settings);
    const auto wheel = WheelManager::Instance();
    wheel->Active = settings.active;
    wheel->SpinWaitTime = settings.spinWaitTime;
    wheel->WatchVideoAds = settings.watchVideoAds;
    wheel->WheelTiers = ConfigUtils::GetWheelTiers(config);
    wheel->WheelChests = ConfigUtils::GetWheelChests(config);
}

}  // namespace

GLINT_COMPONENT(AppConfig);

void AppConfig::OnCreate() {
    // Written on the first run only, so it keeps the moment of that run on the configuration
    // clock.
    if (!Preferences::HasKey("lifetime")) Preferences::SetInt("lifetime", TotalSecondsFromBaseDate());
    CountBoot();
    if (Preferences::GetInt(QualityBenchmark::COUNT_KEY, 0) < QualityBenchmarkSettings::MAX_BENCHMARKS)
        QualityBenchmark::Instance()->Init();
    SetQualityLevel();
    // These defaults stand until `ParseConfig` replaces them.
    PowerUpsAvailable = ConfigUtils::DefaultPowerUps();
    PreLevelPowerUpsAvailable = ConfigUtils::DefaultPreLevelPowerUps();
    ChooseSegment();
}

// The time of pausing goes to the preferences, not to a field, so it outlives the process. Paused
// at 1000, a return at 1060 is the same start, as 1000 < 1000 fails; a return at 1061 counts as a
// new one. Without a stored time, 0 is used, which counts too.
void AppConfig::OnApplicationPause(bool isPaused) {
    paused = isPaused;
    const int now = TotalSecondsFromBaseDate();
    if (isPaused)
        Preferences::SetInt("PauseTimestamp", now);
    else if (Preferences::GetInt("PauseTimestamp", 0) < now - NEW_BOOT_AFTER_SECONDS)
        CountBoot();
}

// The range check keeps a stored number that is no level from being used as one.
void AppConfig::SetQualityLevel() {
    const auto stored = static_cast<QualityLevel>(Preferences::GetInt(QualityBenchmark::RESULT_KEY, -1));
    Quality = stored >= QualityLevel::LOWEST && stored <= QualityLevel::HIGH ? stored : QualityLevel::LOW;
}

void AppConfig::ChooseSegment() {
    SegmentChosen = static_cast<Segment>(Preferences::GetInt("ActualSegment", 0));
    // An out-of-range number becomes `DEFAULT`, which the next test treats like a missing one: a
    // new group is drawn and stored, and later runs keep it. Stored `IN_PROGRESS` and
    // `EXTRA_LEVELS` pass, though they are never drawn.
    if (SegmentChosen < Segment::DEFAULT || SegmentChosen > Segment::EXTRA_LEVELS) SegmentChosen = Segment::DEFAULT;
    if (SegmentChosen == Segment::DEFAULT) {
        const int drawn = Random::Range(static_cast<int>(Segment::S0), static_cast<int>(Segment::SF) + 1);
        SegmentChosen = static_cast<Segment>(drawn);
        Preferences::SetInt("ActualSegment", drawn);
    }
    // `DEFAULT` cannot get this far, so the subtraction stays at zero or above: `S0` prints
    // 00000000 and `SF`, which is 16, prints 0000000F.
    Log::Info(fmt::format("[AppConfig] Segment: {}  {:08X}", EnumName(SegmentChosen),
                          static_cast<unsigned>(SegmentChosen) - 1));
}

DateTime AppConfig::NowDateFromServer() const { return LocalClock::Now() + std::chrono::seconds(ServerTimeDifference); }

// Includes `ServerTimeDifference`, so changing that shifts later readings against stored times. An
// `int` of seconds lasts some 68 years from the base date, into 2083.
int AppConfig::TotalSecondsFromBaseDate() const {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(NowDateFromServer() - BASE_DATE).count());
}

void AppConfig::ConfigureTimeSettingsInGame() const {
    Time::SetPhysicsStep(Quality == QualityLevel::LOWEST ? LOWEST_QUALITY_PHYSICS_STEP : GAME_PHYSICS_STEP);
    Time::SetScale(GAME_TIME_SCALE);
}

// Resets the scale alone; the physics step stays as the last game set it.
void AppConfig::ConfigureTimeSettingsInMap() const { Time::SetScale(1); }

void AppConfig::LoadConfig(const std::function<void()>& callback) {
    // A call turned away here does not run its callback.
    if (ConfigPending) return;
    ConfigPending = true;
    ENVIRONMENT = EnvironmentType::PRODUCTION;
    Log::Info(fmt::format("<color=green>Environment: {}, Segment: {}</color>", EnumName(ENVIRONMENT),
                          EnumName(SegmentChosen)));
    PrepareAddresses();
    // Cleared before parsing, so the callback may itself call `LoadConfig`.
    ConfigPending = false;
    ParseConfig(LoadConfigText());
    if (callback) callback();
}

// Needs `ENVIRONMENT` and the segment to be set. For segment `S3` in production, the
// configuration's path ends in Production/Config/1.7.1/Config_S3.json.
void AppConfig::PrepareAddresses() {
    const auto folder = [this](const char* kind) {
        return fmt::format("{}/{}/{}/{}/", ServiceSettings::Instance().contentDeliveryUrl, GetEnvironmentString(), kind,
                           BuildVersion::Version);
    };
    CONFIG_URL = fmt::format("{}Config_{}.json", folder("Config"), EnumName(SegmentChosen));
    CONFIG_URL_DEFAULT = folder("Config") + "Config.json";
    BundleURL = folder("AssetBundle");
}

std::string AppConfig::GetEnvironmentString() const {
    return ENVIRONMENT == EnvironmentType::PRODUCTION ? "Production" : "Development";
}

void AppConfig::ParseConfig(const std::string& text) {
    using namespace ConfigUtils;
    const Json config = JsonValues::Parse(text);
    Defaults = GetDefaults(config);
    ForceNetworkToSpendCoins = GetForceNetworkToSpendCoins(config);
    Flurriks = GetFlurriks(config);
    testAB = GetTestAB(config).value_or("");
    StoreIfMissing(ForThisVersion("testAB"), "");
    // Only notes that the test is new; the preference is written once it has been reported. `|=`
    // keeps the finding when a later parse sees no change.
    logNewTestAB |= testAB != Preferences::GetString(ForThisVersion("testAB"), "");
    ParseStore(config);
    Treasures = GetTreasures(config);
    Roadblocks = GetRoadblocks(config);
    RatePopoverLevels = GetRatePopoverLevels(config);
    RateCoinsReward = GetRateCoinsReward(config);
    UndoConfiguration = GetUndoConfiguration(config);
    PowerUpsAvailable = GetPowerUpsAvailable(config);
    PreLevelPowerUpsAvailable = GetPreLevelPowerUpsAvailable(config);
    localizationVersion = GetLocalizationVersion(config).value_or("");
    // This key has no version suffix, unlike `levelsVersion` below, so its value carries over to a
    // new game version.
    StoreIfMissing("localizationVersion", "0");
    MaxFTUELevel = GetMaxFTUELevel(config);
    ConfigureWheel(config);
    VerticalControl = GetVerticalControl(config);
    ResourcesInAssetBundles = GetResources(config);
    levelsVersion = GetLevelsVersion(config).value_or("");
    StoreIfMissing(ForThisVersion("levelsVersion"), "0");
    ConfigLoaded = true;
}

void AppConfig::ParseStore(const Json& config) {
    using namespace ConfigUtils;
    // Refills the list before any offer is appended, so a second parse does not pile up the offers
    // of the first.
    InApps = GetInApps(config);
    PromoInApps = GetPromoInApps(config);
    VirtualInApps = GetVirtualInApps(config);
    ContinuesBoosters = GetContinuesBoosters(config);
    VirtualInAppsOffers = GetVirtualInAppsOffers(config);
    SpecialOffersActive = GetSpecialOffersActiveStatus(config);
    SpecialOffers.clear();
    // With offers off, a running offer is neither put in the store nor deleted, and can be
    // restored once they are on again.
    if (!SpecialOffersActive) {
        if (Application::IsDebugBuild()) Log::Info("Special Offers are disabled by config");
        return;
    }
    SpecialOffers = GetSpecialOffers(config);
    RestoreRunningOffer();
    // Goes backwards: offers A, B, C enter the store as C, B, A, after a restored offer that is no
    // longer configured.
    for (auto offer = SpecialOffers.rbegin(); offer != SpecialOffers.rend(); ++offer) AddStoreItem(*offer);
}

void AppConfig::RestoreRunningOffer() {
    const std::string id = Preferences::GetString(SpecialOffer::CURRENT_KEY, "");
    if (id.empty() || !Preferences::HasKey(id)) return;
    // Searching from the end makes the last of several offers with the same id win.
    const auto configured = std::find_if(SpecialOffers.rbegin(), SpecialOffers.rend(), [&](const SpecialOffer& offer) {
        return Strings::EqualsIgnoreCase(offer.id, id);
    });
    // Overwrites the stored record with the configured offer. It is not added here, because
    // `ParseStore` adds all configured offers next.
    if (configured != SpecialOffers.rend()) return configured->SaveToPlayerPrefs();

    // An offer that was already shown can still be bought after it has left the configuration.
    const auto running = SpecialOffer::LoadFromPlayerPrefs(id);
    // A record that cannot be read, or has no start time, is removed instead of sold.
    if (running && running->initTime)
        AddStoreItem(*running);
    else
        SpecialOffer::DeleteCurrentSpecialOffer(id);
}

void AppConfig::AddStoreItem(const SpecialOffer& offer) {
    InAppConfig& item = InApps.emplace_back();
    // The item takes the id of the offer's store product, not the offer's own id, so
    // `GetInAppById` has to be asked for the former.
    item.id = offer.inapp;
    item.price = offer.price;
    item.formattedPrice = offer.formattedPrice();
    item.isSpecialOffer = true;
}

// The first match wins, so a regular pack comes before a special offer with the same id. The
// pointer leads into `InApps` and does not survive the next parse.
const InAppConfig* AppConfig::GetInAppById(const std::string& id) const {
    for (const InAppConfig& item : InApps)
        if (item.id == id || (item.offer && item.offer->oldId == id)) return &item;
    return nullptr;
}

const PromoInAppConfig* AppConfig::GetPromoInApp(const std::string& id) const {
    const auto found = std::ranges::find(PromoInApps, id, &PromoInAppConfig::id);
    return found == PromoInApps.end() ? nullptr : &*found;
}

// Has an effect only after a parse has found a new test, so call it after `LoadConfig`.
void AppConfig::CheckTestAB() {
    if (logNewTestAB) StartRoutine(ReportTestAB());
}

Routine AppConfig::ReportTestAB() {
    while (!AnalyticsManager::Instance()->initialized) co_await Seconds(ANALYTICS_POLL_SECONDS);
    // `testAB` is read after the wait, so a configuration parsed meanwhile is the one reported.
    // Storing it last means that a run ending during the wait leaves the test to be found again by
    // the next.
    AnalyticsManager::Instance()->TestAB(testAB);
    Preferences::SetString(ForThisVersion("testAB"), testAB);
}

}  // namespace glint
