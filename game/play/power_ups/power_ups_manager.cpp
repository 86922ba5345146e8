/*
 * Keeps the player's stock of power-ups in the save record, and sells them for coins under the
 * names that `GetInApp` gives. A purchase goes through the store, whose callback puts one into the
 * stock and only then runs the buyer's own callback. `AddPowerUp` writes the stock first, then
 * reports to analytics and broadcasts, so listeners that ask for the stock get the new number.
 */
#include "play/power_ups/power_ups_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/bus/messenger.h"
#include "core/events.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "economy/store/in_apps_manager.h"
#include "engine/scene/type_builder.h"

namespace glint {

GLINT_COMPONENT(PowerUpsManager);

void PowerUpsManager::AddPowerUp(PowerUpType type, int amount) {
    // `NONE` has no stock to change, but the report and the broadcast below still go out for it.
    if (type != PowerUpType::NONE) SaveManager::User().SetPowerUps(type, WrappingAdd(PowerUpsAvailable(type), amount));
    const Level& levels = *Level::Instance();
    AnalyticsManager::Instance()->EarnPowerup(levels.levelsData().ValueOr(levels.selectedLevelIndex, nullptr),
                                              EnumName(type));
    Messenger::Broadcast(events::PowerUpsAdded, type);
}

int PowerUpsManager::PowerUpsAvailable(PowerUpType type) const { return SaveManager::User().PowerUps(type); }

std::string PowerUpsManager::GetInApp(PowerUpType type) {
    switch (type) {
        case PowerUpType::SUPER_AIM: return "superAimPowerUp";
        case PowerUpType::UNDO: return "undoPowerUp";
        case PowerUpType::FLURRIKS: return "flurriksPowerUp";
        case PowerUpType::BOOSTERS_PACK: return "boostersPackPowerUp";
        case PowerUpType::SUN_BLAST: return "sunBlastPowerUp";
        case PowerUpType::GROWING_BALL_PRE_LEVEL: return "growingBallPreLevelPowerUp";
        case PowerUpType::DOUBLE_BALL_PRE_LEVEL: return "doubleBallPreLevelPowerUp";
        case PowerUpType::FIREBALL_PRE_LEVEL: return "fireballPreLevelPowerUp";
        // Any type not listed above gets this name, `NONE` included.
        default: return "fireballPowerUp";
    }
}

int PowerUpsManager::Price(PowerUpType type) {
    return InAppsManager::Instance()->GetVirtualInAppPrice(GetInApp(type), false);
}

bool PowerUpsManager::Buy(PowerUpType type, const std::function<void()>& bought) {
    bool paid = false;
    // Holds this call's locals by reference, so the store must run it before `BuyWithVirtualCoin`
    // returns. If it does not run, `paid` stays false.
    const auto handOver = [&](const std::string&) {
        paid = true;
        AddPowerUp(type, 1);
        bought();
    };
    InAppsManager::context() = "in_game_store";
    InAppsManager::Instance()->BuyWithVirtualCoin(GetInApp(type), handOver, {}, true, true);
    return paid;
}

}  // namespace glint
