/// The kinds of things that the configuration, the catalogue and the whole game talk about.
/// The numbers are stored in data files and must not change.
#pragma once

namespace glint {

enum class PowerUpType {
    SUPER_AIM,
    UNDO,
    FLURRIKS,
    BOOSTERS_PACK,
    SUN_BLAST,
    FIREBALL,
    GROWING_BALL_PRE_LEVEL,
    DOUBLE_BALL_PRE_LEVEL,
    FIREBALL_PRE_LEVEL,
    NONE,
};

enum class Booster { growingBall, fireBall, doubleBall, scoreMultBall, shockWaveBall, gummyBall, none };

enum class BallType {
    NORMAL,
    FIRE,
    GROWING,
    GROWING_FIRE,
    SCORE_MULTIPLIER,
    DOUBLE_BALL,
    SHOCKWAVE,
    GROWING_SCORE,
    GUMMY,
};

enum class PaintColor { GREEN, RED, PURPLE, YELLOW };

enum class Character { VESSA, LIRRA, PUMBO, MUSKEL, HARROWIN, GRUMBLER };

enum class LevelType {
    COLORED,
    TORCH,
    COLORED_AND_TORCH,
    DROP_HEART,
    TROLLS_CRYSTALS,
    TROLLS,
    BUILD_A_SCULPTURE,
    FIGHT_THE_FREEZING,
    HOLES,
    FLURRIK,
    PAINT,
    SCORE,
};

enum class LoseType { NO_MORE_BALLS, FRAGILE_OBJECT_BROKEN, TROLL_CRYSTAL_DESTROYED };

enum class Difficulty { EASY, MEDIUM, HARD, VERY_HARD };

enum class Tutorials {
    NONE = -1,
    INTRO,
    UNDO,
    SUPER_AIM,
    SCORE_MULTIPLIER,
    FLURRIKS,
    SPIRAL,
    TORCH,
    HEART,
    HOLES,
    BLIZZARD,
    GROWING_BALL,
    DOUBLE_BALL,
    FIRE_BALL,
    SHOCK_WAVE,
    SUN_BLAST,
    BOOSTERS_PACK,
    PAINT,
    COLORED,
    PULL_FLURRIKS,
    FIRE_BALL_POWERUP,
    TOUCH3D,
};

/// Ordered: a higher level affords everything that a lower one does.
enum class QualityLevel { LOWEST, LOW, MEDIUM, HIGH };

}  // namespace glint
