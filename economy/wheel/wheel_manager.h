/// The shop keeper's prize wheel, and the chests that its keys open.
#pragma once

#include "core/config/config_records.h"
#include "core/singleton.h"

namespace glint {

class WheelManager final : public Singleton<WheelManager> {
public:
    /// All five are filled in from the configuration.
    bool Active = true;
    /// Seconds between free spins.
    int SpinWaitTime = WheelConfig().spinWaitTime;
    bool WatchVideoAds = false;
    NamedTable<WheelTier> WheelTiers;
    NamedTable<WheelChest> WheelChests;
};

}  // namespace glint
