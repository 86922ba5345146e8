/// The player's stock of power-ups, and their names in the coin store.
#pragma once

#include <functional>
#include <string>

#include "core/kinds.h"
#include "core/singleton.h"

namespace glint {

class PowerUpsManager final : public Singleton<PowerUpsManager> {
public:
    /// The amount may be negative; the stock never is. Saving the record is up to the caller.
    void AddPowerUp(PowerUpType type, int amount);
    int PowerUpsAvailable(PowerUpType type) const;
    static std::string GetInApp(PowerUpType type);

    /// The regular price, which is the one that the screens show.
    static int Price(PowerUpType type);
    /// Buys one for coins and runs `bought`, all within this call. A player with too few is told so, and gets false.
    bool Buy(PowerUpType type, const std::function<void()>& bought);
};

}  // namespace glint
