/// The record's power-up counters, in the order in which they are saved.
#pragma once

#include "core/config/config_records.h"
#include "core/kinds.h"

namespace glint {

struct PowerUpCounter {
    PowerUpType type;
    /// Its key in the save file, and the name by which the configuration grants it.
    const char* name;
    int StartingAmounts::*startingAmount;
};

inline constexpr PowerUpCounter POWER_UP_COUNTERS[] = {
    {PowerUpType::FLURRIKS, "FlurriksPowerUps", &StartingAmounts::DefaultFlurriksPowerUps},
    {PowerUpType::SUPER_AIM, "SuperAimPowerUps", &StartingAmounts::DefaultSuperAimPowerUps},
    {PowerUpType::UNDO, "UndoPowerUps", &StartingAmounts::DefaultUndoPowerUps},
    {PowerUpType::BOOSTERS_PACK, "BoostersPackPowerUps", &StartingAmounts::DefaultBoostersPackPowerUps},
    {PowerUpType::SUN_BLAST, "SunBlastPowerUps", &StartingAmounts::DefaultSunBlastPowerUps},
    {PowerUpType::FIREBALL, "FireballPowerUps", &StartingAmounts::DefaultFireballPowerUps},
    {PowerUpType::GROWING_BALL_PRE_LEVEL, "GrowingBallPreLevelPowerUps",
     &StartingAmounts::DefaultGrowingBallPreLevelPowerUps},
    {PowerUpType::DOUBLE_BALL_PRE_LEVEL, "DoubleBallPreLevelPowerUps",
     &StartingAmounts::DefaultDoubleBallPreLevelPowerUps},
    {PowerUpType::FIREBALL_PRE_LEVEL, "FireballPreLevelPowerUps", &StartingAmounts::DefaultFireballPreLevelPowerUps},
};

}  // namespace glint
