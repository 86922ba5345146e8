/*
 * Answers elements' questions about the level by passing them on to the game controller, score
 * manager and sound manager. These are looked up at each call and not kept, so a call made before
 * a controller exists or after it has gone gets a neutral answer: null, an empty template, false
 * or 0. Sounds and scores are dropped in the same way when their manager is missing.
 */
#include "elements/board.h"

#include "core/config/app_config.h"
#include "core/helpers/math_utils.h"
#include "core/sound/sound_manager.h"
#include "elements/gadgets/level_limit_object.h"
#include "engine/render/particles/particle_system.h"
#include "engine/widgets/label.h"
#include "play/controller/game_controller.h"
#include "play/modes/game_mode_flurriks.h"
#include "play/scoring/score_manager.h"
#include "ui/effects/travelling_particles.h"
#include "ui/screen/goal_container.h"

namespace glint::Board {
namespace {

Ref<GameController> Controller() { return GameController::instance; }
Ref<ScoreManager> ScoreKeeper() { return Controller() ? Controller()->scoreManager : nullptr; }

}  // namespace

Ref<SceneObject> Spawn(const Template& effect, const Vec3& position, const Quat& rotation) {
    if (!effect) return nullptr;
    // A template without a pooled object falls through to a fresh instance, so callers get an
    // object either way.
    const Ref<SceneObject> pooled = Controller() ? Controller()->GetPooledObject(effect) : nullptr;
    if (!pooled) return Instantiate(effect, position, rotation);

    pooled->SetPosition(position);
    pooled->SetRotation(rotation);
    const Ref<ParticleSystem> particles = pooled->Get<ParticleSystem>();
    // An effect that destroyed itself when done would take the pooled instance with it.
    // Deactivating leaves it there to be used again, and the setting stays changed on that
    // instance.
    if (particles && particles->whenDone == ParticleSystem::WhenDone::Destroy) {
        particles->whenDone = ParticleSystem::WhenDone::Deactivate;
    }
    return pooled;
}

Template RespawnTemplate() { return Controller() ? Controller()->respawnPrefab : Template(); }
Template MeltingTemplate() { return Controller() ? Controller()->meltingPrefab : Template(); }

// An effect without `TravellingParticles`, or a board without a controller, is left where it is.
// With a paint, the target is that colour's counter text, found by using the paint's value as an
// index; without one, it is the single counter.
void FlyToGoalCounter(Ref<SceneObject> effect, std::optional<PaintColor> paint) {
    const auto particles = effect ? effect->Get<TravellingParticles>() : nullptr;
    if (!particles || !GameController::instance) return;
    const GoalContainer& counter = *GameController::instance->goalContainer;
    const Ref<SceneObject> target =
        paint ? counter.colors[static_cast<int>(*paint)].text->Object() : counter.singleYellow;
    particles->Travel(effect->Position(), target->Position());
}

float PanAt(float x) {
    const float left = LevelLimitObject::xMin(), right = LevelLimitObject::xMax();
    // Walls at the same place would leave no width to divide by, so the sound is centred. With
    // walls at -4 and 4, an `x` of 2 gives 0.25.
    return left == right ? 0 : MathUtils::Remap(x, left, right, -0.5f, 0.5f);
}

Ref<GameSounds> Sounds() { return SoundManager::Instance() ? SoundManager::Instance()->GameSounds : nullptr; }

void PlaySound(ClipPtr GameSounds::*clip, float volume, float pan) {
    // A bank implies a sound manager, so this one check covers both. The member pointer picks the
    // clip only once the bank is known to be there.
    if (const Ref<GameSounds> bank = Sounds()) SoundManager::Instance()->PlayOneShot((*bank).*clip, volume, pan);
}

void PlayRandomSound(ClipList GameSounds::*clips, float volume, float pan) {
    if (const Ref<GameSounds> bank = Sounds()) {
        SoundManager::Instance()->PlayOneShot(RandomClip((*bank).*clips), volume, pan);
    }
}

float ImpactVolume(Vec2 velocity, float softest) {
    const float speed = glm::length(velocity);
    // The limits are exclusive: a speed of exactly 12 gives 0.8, 7 gives 0.6 and 5 gives
    // `softest`.
    return speed > 12 ? 1 : speed > 7 ? 0.8f : speed > 5 ? 0.6f : softest;
}

QualityLevel Quality() { return AppConfig::Instance()->Quality; }
bool IsPhysicsPaused() { return Controller() && Controller()->physicsPaused; }
bool IsWon() { return GameMode::GameWon(); }
// `firstBall` is still set while the first shot is awaited. Without a controller no shot counts as
// fired.
bool HasFirstShotBeenFired() { return Controller() && !Controller()->firstBall; }
int FlurriksInFloor() {
    // In any other mode the cast gives null, and the count is 0.
    const auto mode = GameController::instance ? GameController::instance->gameMode.As<GameModeFlurriks>() : nullptr;
    return mode ? mode->FlurriksInFloor : 0;
}

int DefaultScore(const IScoreObject& scorer, int rebounds) {
    return ScoreManager::DefaultScoreMethod(scorer, rebounds);
}

float ScoringValue(const std::string& category, const std::string& key, float fallback) {
    // The table is read only when there is a score manager. A missing category and a missing key
    // both give `fallback`, but a stored 0 is returned as 0.
    const ScoreManager::Category* values = ScoreKeeper() ? ScoreManager::GetDictionaryFromCategory(category) : nullptr;
    return values && values->contains(key) ? values->at(key) : fallback;
}

void AddScore(int points) {
    if (ScoreKeeper()) ScoreKeeper()->AddScore(points, false);
}

void ShowScore(const Vec3& place, int points, std::optional<Color> color) {
    if (ScoreKeeper()) ScoreKeeper()->ShowScore(place, points, false, false, color);
}

}  // namespace glint::Board
