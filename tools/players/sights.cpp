/*
 * Rates shots by their first contact, without turning the cannon or firing. SurveyBoard gathers
 * the wanted objects once, traces a ball's path at evenly spaced angles and scores what each path
 * meets first. For sculptures, the wanted object comes from BlocksToHit, which also serves callers
 * that count the blocks left.
 */
#include "tools/players/sights.h"

#include "core/levels/level.h"
#include "elements/base/mortal_object.h"
#include "elements/bodies/fragile_object.h"
#include "elements/bodies/troll_gem.h"
#include "elements/creatures/flurrik.h"
#include "elements/goals/building_object.h"
#include "elements/goals/troll.h"
#include "elements/goals/troll_crystal.h"
#include "elements/holes/hole_cover.h"
#include "elements/paint/canvas_object.h"
#include "elements/paint/paint_bucket.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "flight/cannon/cannon.h"
#include "flight/shot/physics_simulation.h"
#include "play/controller/game_controller.h"
#include "play/modes/game_mode_build.h"

namespace glint {
namespace {

constexpr float DEGREES_APART = 1.25f;
constexpr int MOST_STEPS = 150;
/// A breakable's appeal: a little for itself, and more within this distance of something wanted.
constexpr float CLEARING_APPEAL = 0.2f, NEARNESS_APPEAL = 0.5f, NEAR = 2.5f;

bool IsWanted(const SceneObject& object, LevelType type) {
    if (object.Get<Flurrik>() || object.Get<PaintBucket>() || object.Get<TrollGem>()) return true;
    // Covers are settled here on every level type, so they never reach the tests for living
    // elements below.
    if (object.Get<HoleCover>()) return type == LevelType::HOLES;
    const Ref<CollisionableObject> element = object.Get<CollisionableObject>();
    if (!element || !element->IsAlive()) return false;
    if (type == LevelType::FIGHT_THE_FREEZING) return element->IsCovered();
    if (const Ref<Troll> troll = element.As<Troll>()) return troll->isGoal && !troll->isIlluminated;
    if (const Ref<TrollCrystal> crystal = element.As<TrollCrystal>())
        return crystal->isGoal && crystal->GetActualHits() == 0;
    return element->isGoal && !element.As<CanvasObject>();
}

std::vector<Ref<SceneObject>> WantedObjects() {
    const LevelType type = Level::Instance()->SelectedLevel().type;
    std::vector<Ref<SceneObject>> wanted;
    if (type == LevelType::BUILD_A_SCULPTURE) {
        // Only the front block is wanted, because a later one does not count until its turn comes.
        if (const auto blocks = BlocksToHit(); !blocks.empty()) wanted.push_back(blocks.front()->Object());
        return wanted;
    }
    for (const Ref<Collider>& collider : Scenes::FindAll<Collider>()) {
        if (collider->IsLive() && IsWanted(*collider->Object(), type)) wanted.push_back(collider->Object());
    }
    return wanted;
}

// Follows the flight in physics steps up to the first thing in the prediction mask. The muzzle is
// worked out for the angle asked about, at the spawner's distance from the pivot, so the barrel's
// present angle does not matter. An empty hit means that nothing was met within the steps allowed.
CastHit FirstContact(const GameController& level, float degrees) {
    const Cannon& cannon = *level.cannon;
    const Vec2 pivot = cannon.rotator->Position2D(), axis = -Direction(degrees);
    const Vec2 muzzle = pivot + axis * glm::distance(pivot, cannon.spawner->Position2D());
    Vec2 from = muzzle;
    for (int step = 1; step <= MOST_STEPS; ++step) {
        const Vec2 to = PhysicsSimulation::CalculatePosition(muzzle, axis * Cannon::FIREPOWER(),
                                                             static_cast<float>(step), Time::PhysicsStep(), 1);
        // Sweeping the ball's full radius between two positions catches thin things that a test at
        // the positions alone would pass over.
        const CastHit hit = Physics::CircleCast(from, Projectile().radius, to - from, glm::distance(from, to),
                                                level.predictionLayerMask);
        if (hit) return hit;
        from = to;
    }
    return {};
}

// Scores 1 for a wanted object, less for a contact near one, and 0 for a miss. With a target 1
// unit away, nearness is 0.5 * (1 - 1 / 2.5) = 0.3, so a mortal object scores 0.5 and anything
// else 0.15.
float Appeal(const CastHit& hit, const std::vector<Ref<SceneObject>>& wanted) {
    if (!hit) return 0;
    const Ref<SceneObject> object = hit.collider->Object();
    // Starting at the limit keeps nearness from going below zero when all targets are farther off.
    float nearest = NEAR;
    for (const Ref<SceneObject>& target : wanted) {
        if (object->IsWithin(*target)) return 1;
        nearest = std::min(nearest, glm::distance(hit.point, target->Position2D()));
    }
    const float nearness = NEARNESS_APPEAL * (1 - nearest / NEAR);
    // Comes after the loop, so a fragile object that is itself wanted still scores 1.
    if (object->Get<FragileObject>()) return 0;
    return object->GetInParents<MortalObject>() ? CLEARING_APPEAL + nearness : nearness / 2;
}

}  // namespace

std::vector<Ref<BuildingObject>> BlocksToHit() {
    const Ref<GameModeBuild> mode = GameController::instance->gameMode.As<GameModeBuild>();
    if (!mode) return {};
    std::vector<Ref<BuildingObject>> blocks = Scenes::FindAll<BuildingObject>();
    std::ranges::sort(blocks, {}, [](const auto& block) { return block->order; });
    // Strikes off a block only when the hit matches the lowest order still left. With blocks 1, 2,
    // 3 and hits 1, 3, 2, the 3 comes too early and is passed over, so block 3 remains.
    for (const int order : mode->Sequence()) {
        if (!blocks.empty() && blocks.front()->order == order) blocks.erase(blocks.begin());
    }
    return blocks;
}

std::vector<Sight> SurveyBoard() {
    const std::vector<Ref<SceneObject>> wanted = WantedObjects();
    std::vector<Sight> sights;
    for (float degrees = Cannon::MIN_ANGLE; degrees <= Cannon::MAX_ANGLE; degrees += DEGREES_APART) {
        sights.push_back({degrees, Appeal(FirstContact(*GameController::instance, degrees), wanted)});
    }
    return sights;
}

}  // namespace glint
