/// The shop keeper's prize wheel, and the chests that its keys open.
#pragma once

#include <functional>

#include "core/config/config_records.h"
#include "core/singleton.h"

namespace glint {

/// Makes every decision, grants the result and saves it at once; the dialog only shows what has happened.
class WheelManager final : public Singleton<WheelManager> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* WOOD = "wood";
    static constexpr const char* SILVER = "silver";
    static constexpr const char* GOLD = "gold";
    static constexpr const char* SPIN_ITEM = "wheelSpin";

    /// All five are filled in from the configuration.
    bool Active = true;
    /// Seconds between free spins.
    int SpinWaitTime = WheelConfig().spinWaitTime;
    bool WatchVideoAds = false;
    NamedTable<WheelTier> WheelTiers;
    NamedTable<WheelChest> WheelChests;

    /// The two steps of the dialog's tutorial: the first spin, and the first gold chest after it.
    static bool SpinTutorialDone();
    static bool ChestTutorialDone();

    /// Waiting periods since the last spin. It is no stock: one spin uses them all.
    int SpinsAvailable() const;
    bool SpinAvailable() const { return SpinsAvailable() > 0; }
    int SecondsForNextSpin() const;
    /// Such as "1h 2m 5s".
    std::string SecondsForNextSpinFormatted();

    /// The keys won; 0 when no spin is available. The very first spin pays for the gold chest.
    int Spin();
    /// The more spins there have been lately, the higher the tier. Records this one.
    const WheelTier& GetWheelTier();
    /// A player with too few coins is told so, and neither callback runs.
    void BuySpin(const Callback& success, const Callback& error);
    /// Nobody shows videos, so the callback never runs.
    void WatchVideo(const Callback& callback);

    bool ChestCanBeOpened(const std::string& chestKey) const;
    /// The prize; none, and no keys spent, when they are too few or the draw reaches nothing.
    std::optional<WheelChestElem> OpenChest(const std::string& chestKey);

    /// What a random value from 0 to 1 wins.
    static int DrawKeys(const WheelTier& tier, float value);
    static std::optional<WheelChestElem> DrawPrize(const WheelChest& chest, float value, bool withCreatures);

private:
    int TutorialKeys(const WheelTier& tier) const;

    std::string hourLocalized, minuteLocalized, secondLocalized;
    bool timeLocalized = false;
};

}  // namespace glint
