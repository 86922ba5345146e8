/// What elements ask of the level around them. Everything here also works on a board without a level controller.
#pragma once

#include <optional>
#include <string>

#include "core/kinds.h"
#include "core/sound/clips.h"
#include "engine/scene/template.h"

namespace glint {

class GameSounds;
class IScoreObject;

namespace Board {

/// An active instance at that place, from the template's pool if it has one. None without a template.
Ref<SceneObject> Spawn(const Template& effect, const Vec3& position, const Quat& rotation = {});
/// The blank, pooled objects that show a respawn flash and a melt.
Template RespawnTemplate();
Template MeltingTemplate();
/// Sends an effect that carries travelling particles to the goal counter, or to that paint's part of it.
void FlyToGoalCounter(Ref<SceneObject> effect, std::optional<PaintColor> paint = {});

/// Where a sound made at `x` is heard: -0.5 at the left wall, 0.5 at the right.
float PanAt(float x);
/// These play from the bank of the board's sounds, if there is one: `PlaySound(&GameSounds::icicleBreak)`.
void PlaySound(ClipPtr GameSounds::*clip, float volume = 1, float pan = 0);
void PlayRandomSound(ClipList GameSounds::*clips, float volume = 1, float pan = 0);
/// None without a sound hub.
Ref<GameSounds> Sounds();
/// How loud a bounce is; `softest` is for speeds up to 5.
float ImpactVolume(Vec2 velocity, float softest);

QualityLevel Quality();
bool IsPhysicsPaused();
bool IsWon();
bool HasFirstShotBeenFired();
/// How many creatures have landed on the floor in this level.
int FlurriksInFloor();

int DefaultScore(const IScoreObject& scorer, int rebounds);
/// A number of the scoring table, or `fallback` when it has none.
float ScoringValue(const std::string& category, const std::string& key, float fallback = 0);
void AddScore(int points);
/// Only shows the number.
void ShowScore(const Vec3& place, int points, std::optional<Color> color = {});

}  // namespace Board
}  // namespace glint
