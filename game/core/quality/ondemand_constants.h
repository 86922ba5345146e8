/// The folders of the assets that are loaded by name when they are needed.
#pragma once

#include <string>

namespace glint::OndemandConstants {

// The paths in this list end in a slash, because users append the asset's name directly.
inline const std::string COVER_SPRITES_PATH = "OnDemand/Sprites/Cover/";
inline const std::string GOAL_SPRITES_PATH = "OnDemand/Sprites/Goals/";
inline const std::string SUMMER_SPRITES_PATH = "OnDemand/Sprites/Summer/";
inline const std::string TUTORIAL_PREFABS_PATH = "OnDemand/Game/Tutorial/";
inline const std::string PARTICLES_PREFABS_PATH = "OnDemand/Particles/";
inline const std::string HOWTO_PREFABS_PATH = "OnDemand/UI/HowTo/";
inline const std::string TEXTURES_PATH = "OnDemand/Textures/";
// VessaOptimization adds a material name to this, giving for example
// "OnDemand/Material/character_Vessa_mat_hair_Low".
inline const std::string MATERIAL_PATH = "OnDemand/Material/";
inline const std::string UI_PATH = "OnDemand/UI/";
// GameOptimization builds the same text by itself from "OnDemand/" and "Game/", so a change here
// does not reach it.
inline const std::string GAME_PATH = "OnDemand/Game/";
inline const std::string MAP_PATH = "OnDemand/Map/";
inline const std::string XPROMO_SPRITES_PATH = "OnDemand/Sprites/XPromo/";
inline const std::string CONTROLLERS_PATH = "OnDemand/Controllers/";

}  // namespace glint::OndemandConstants
