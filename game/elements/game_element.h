/// The catalogue of element kinds: each one's template, and the room it takes along a curve.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace glint {

/// The `BALL` kinds are round pegs; the `CIRCLE` kinds are bricks, which bend along curves.
enum class GameElement {
    BALL_BLUE,
    BALL_BLUE_ICE,
    BALL_GOAL,
    BALL_GOAL_ICE,
    BALL_WOOD,
    BALL_STONE,
    BALL_CANVAS,
    CIRCLE_BLUE,
    CIRCLE_BLUE_ICE,
    CIRCLE_GOAL,
    CIRCLE_GOAL_ICE,
    CIRCLE_WOOD,
    CIRCLE_STONE,
    CIRCLE_CANVAS,
    TROLL_GEM,
    STATUE,
    TROLL_CRYSTAL,
    TROLL,
    HORN,
    LAUNCHER,
    BELLOW,
    ICE_SPIKE,
    TORCH,
    SNOW_HEAP,
    GEYSER,
    PORTAL,
    BOUNCER,
    BOUNCER_RIGHT,
    BOUNCER_LEFT,
    POWERUP_DOUBLE_BALL,
    POWERUP_FIRE_BALL,
    POWERUP_GROW_BALL,
    POWERUP_SHOCK_BALL,
    POWERUP_POINTS_BALL,
    PAINT_BUCKET_RED,
    PAINT_BUCKET_GREEN,
    PAINT_BUCKET_YELLOW,
    PAINT_BUCKET_PURPLE,
    PIN_PARENT,
    SURPRISE_BOX,
    POWERUP_GUMMY_BALL,
};

/// Read on first use. Asking about a kind that the catalogue lacks throws `DataError`.
class GameElementsPrefabUtility {
public:
    static constexpr const char* GAME_ELEMENTS_DATA_FILENAME = "GameElementsData";

    /// None when its path holds no template.
    static Template EnumToPrefab(GameElement kind);
    static float EnumToWidth(GameElement kind);
    static bool EnumToCurves(GameElement kind);
    /// `BALL_BLUE` for a template that is not in the catalogue.
    static GameElement PrefabToEnum(const Template& prefab);
    static const std::vector<Template>& Prefabs();
};

}  // namespace glint
