/*
 * Drives the ribbon of a side branch in two ways. Normally each camera drag sets its head from how
 * far the main ribbon has come. When the level at the fork has just been won, `AppearAnimation`
 * takes over: it shows the whole ribbon, sends a spark along it, and lets each node grow and
 * launch a firework as the spark passes. While `appearing` is set, drags leave the ribbon alone.
 */
#include "map/trails/spline_trail_branch.h"

#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "engine/animation/tween.h"
#include "engine/host/log.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"
#include "flight/curves/spline_base.h"
#include "map/events.h"
#include "map/map_controller.h"
#include "map/nodes/level_node.h"
#include "map/trails/spline_trail_camera_follow.h"
#include "ui/dialogs/ui_sounds.h"

namespace glint {
namespace {

// A branch 40 units long takes the spark 10 seconds when the map's `branchAppearSpeed` is 1, and 5
// when it is 2.
constexpr float UNVEIL_DELAY = 1, SPARK_SECONDS_PER_UNIT = 0.25f;
/// A node is fully grown when the spark has run on for a quarter of the branch.
constexpr float appearNodeScaleSpeed = 4;
constexpr float FIREWORK_FUSE = 0.8f;
/// The first branch is unveiled under the tutorial's zoom, where a firework must stay small to be seen whole.
constexpr int FIRST_BRANCH = 5;
constexpr float CLOSE_FIREWORK_LIFETIME = 1, CLOSE_FIREWORK_SPEED = 11;

// Held by the world because explosions are scheduled by method name and carry no argument to say
// which one they are.
struct Fireworks {
    /// Counts down to the last and highest explosion.
    int fireworkIndex = 0;
};

// Gives 0 when there is no sound manager too, so a count above 0 also means that the manager
// exists.
int ExplosionClips() {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    return sounds ? static_cast<int>(sounds->fireworksExplosions.size()) : 0;
}

Ref<SceneObject> Spawn(const Template& effect, const Vec3& position) {
    return Instantiate(effect, position, effect.Prototype()->LocalRotation());
}

}  // namespace

void SplineTrailBranch::Describe(TypeBuilder<SplineTrailBranch>& type) {
    using Self = SplineTrailBranch;
    type.Field("branch", &Self::branch)
        .Field("startDistance", &Self::startDistance)
        .Field("endDistance", &Self::endDistance)
        .Required("unlockTrail", &Self::unlockTrail)
        .Required("unlockParticles", &Self::unlockParticles)
        .Required("chestParticles", &Self::chestParticles)
        .Field("chestName", &Self::chestName)
        .Method("Unveil", &Self::Unveil)
        .Method("PlayFireworkExplosion", &Self::PlayFireworkExplosion);
}
GLINT_COMPONENT(SplineTrailBranch);

Routine SplineTrailBranch::Begin() {
    co_await NextFrame();
    Messenger::AddListener(events::CameraDrag, this, &SplineTrailBranch::UpdateTrailPosition);
    UpdateTrailPosition();
    // A branch forks off the main path at the level numbered one below it: branch 5 is unveiled
    // after main level 4.
    if (MapController::LevelWon() == LevelIndex{branch - 1, LevelIndex::MAIN_PATH}) Unveil();
}

// The head stays at 0 until the branch's first level is available. After that, with distances 100
// and 140, a main head at 110 puts this one at 0.25.
void SplineTrailBranch::UpdateTrailPosition() {
    if (appearing) return;
    if (!mainTrail) mainTrail = Scenes::FindFirst<SplineTrailCameraFollow>();
    const LevelData* first = Level::Instance()->GetLevel(1, branch);
    const bool open = first && first->IsAvailable();
    Get<SplineTrail>()->SetPosition(open ? InverseLerp(startDistance, endDistance, mainTrail->distanceInPath) : 0);
}

void SplineTrailBranch::Unveil() {
    appearing = true;
    StartRoutine(AppearAnimation());
}

// Level numbers are taken to run from 1 without a gap, as the first missing level ends the search.
// A level without a node on the map is skipped.
std::vector<Ref<LevelNode>> SplineTrailBranch::Nodes() const {
    std::vector<Ref<LevelNode>> nodes;
    for (int number = 1; Level::Instance()->GetLevel(number, branch); ++number) {
        if (const Ref<LevelNode> node = MapController::instance->GetNode({number, branch})) nodes.push_back(node);
    }
    return nodes;
}

Routine SplineTrailBranch::AppearAnimation() {
    const Ref<MapController> map = MapController::instance;
    const Ref<SplineBase> path = Get<SplineTrail>()->Spline();
    const std::vector<Ref<LevelNode>> nodes = Nodes();
    // Zero scale hides the nodes and also marks those whose firework has not been launched.
    for (const Ref<LevelNode>& node : nodes) node->Object()->SetLocalScale(0);
    Get<SplineTrail>()->SetPosition(1);
    co_await Seconds(UNVEIL_DELAY);

    const Ref<SceneObject> spark = Spawn(unlockTrail, path->PositionAtDistance(0));
    // Lets the explosions climb through the clips and end on the last. With 5 nodes and 3 clips
    // the index runs from 4 to 0 and the clips played are 0, 0, 0, 1, 2.
    World::Service<Fireworks>().fireworkIndex = std::max(static_cast<int>(nodes.size()), ExplosionClips()) - 1;
    const auto runTo = [&](float progress) {
        spark->SetPosition(path->PositionAtDistance(progress * path->Length()));
        for (const Ref<LevelNode>& node : nodes) {
            // Both terms are shares of the branch's length. A node at 40 on a branch of 80
            // launches its firework just past progress 0.5 and is fully grown at 0.75.
            const float passed = progress - node->distance / path->Length();
            // Must be tested before the scale is set below. It fires once per node as long as
            // `branchScaleCurve` rises above 0 at once; a node still at 0 on the next step would
            // launch another.
            if (passed > 0 && node->Object()->LocalScale().x == 0) LaunchFirework(spark->Position());
            node->Object()->SetLocalScale(map->branchScaleCurve.Evaluate(Clamp01(passed * appearNodeScaleSpeed)));
        }
    };
    co_await Tween(path->Length() * SPARK_SECONDS_PER_UNIT / map->branchAppearSpeed, runTo);

    // Nodes in the last quarter have not finished growing when the spark arrives: one at 0.9 has
    // only got to 0.4 of the curve.
    for (const Ref<LevelNode>& node : nodes) node->Object()->SetLocalScale(1);
    spark->Get<ParticleSystem>()->Stop();
    HighlightChest();
    Messenger::Broadcast(events::BranchUnlockAnimationEnded);
    // Cleared after the broadcast, so a listener that moves the camera during it does not yet
    // shift the ribbon.
    appearing = false;
}

void SplineTrailBranch::LaunchFirework(const Vec3& from) {
    const Ref<ParticleSystem> rocket = Spawn(unlockParticles, from)->Get<ParticleSystem>();
    if (branch == FIRST_BRANCH) {
        rocket->lifetime = CLOSE_FIREWORK_LIFETIME;
        rocket->speed = CLOSE_FIREWORK_SPEED;
    }
    PlayUISound(&SoundManager::fireworksShot);
    // The name must match the one registered in `Describe`.
    Schedule("PlayFireworkExplosion", FIREWORK_FUSE);
}

void SplineTrailBranch::PlayFireworkExplosion() {
    if (ExplosionClips() == 0) return;
    int& index = World::Service<Fireworks>().fireworkIndex;
    const Ref<SoundManager> sounds = SoundManager::Instance();
    sounds->PlayOneShot(sounds->fireworksExplosions.at(std::max(ExplosionClips() - 1 - index, 0)));
    if (index > 0) --index;
}

void SplineTrailBranch::HighlightChest() {
    if (const Ref<SceneObject> chest = Scenes::Find(chestName)) {
        Spawn(chestParticles, chest->Position());
    } else {
        // A chest that is not found costs only its particles; the sound still plays.
        Log::Warning("Branch trail cannot find chest with name \"{}\"", chestName);
    }
    PlayUISound(&SoundManager::chestHighlight);
}

}  // namespace glint
