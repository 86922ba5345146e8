/*
 * Swaps some of a level's candidate tiles for goals when the level has loaded. Candidates are
 * drawn by weight, without repeats, up to the number the level asks for. Each goal is made from a
 * round or square template and takes over its tile's place, curve, weld, snow and movements, while
 * the old tile is switched off but still there to be read. The swap runs once, as the listener
 * removes itself on the first message.
 */
#include "play/modes/random_goals.h"

#include "core/bus/messenger.h"
#include "core/events.h"
#include "core/levels/level.h"
#include "elements/base/mortal_object.h"
#include "elements/candidates/goal_candidate.h"
#include "elements/movement/movement.h"
#include "engine/host/log.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "flight/curves/spline_utils.h"

namespace glint {

namespace {

// A negative weight counts as zero, so it can't eat into the shares of the others.
int WeightOf(Ref<GoalCandidate> candidate) { return std::max(candidate->weight, 0); }

/// None when no candidate has any weight.
Ref<GoalCandidate> DrawOne(const std::vector<Ref<GoalCandidate>>& candidates) {
    int total = 0;
    for (const Ref<GoalCandidate>& candidate : candidates) total += WeightOf(candidate);
    // The ticket falls into one candidate's share. Weights of 2, 0 and 3 total 5, and a ticket of
    // 3 drops to 1, stays at 1, then reaches -2 at the third. A weight of zero never turns the
    // ticket negative, so it is never drawn.
    int ticket = Random::Range(0, total);
    for (const Ref<GoalCandidate>& candidate : candidates) {
        ticket -= WeightOf(candidate);
        if (ticket < 0) return candidate;
    }
    return nullptr;
}

// Does nothing for a tile that isn't on a curve. The curve and index come first because the goal's
// own curve point, read for the bend, depends on them.
void TakeOverCurve(CollisionableObject& tile, CollisionableObject& goal) {
    if (!tile.PiecePoint()) return;
    goal.SetCurve(tile.curve);
    goal.SetIndex(tile.Index());
    SplineUtils::Bend(goal.Object(), *goal.PiecePoint());
}

void TakeOverWeld(const CollisionableObject& tile, CollisionableObject& goal) {
    const auto weld = tile.joint.As<WeldJoint>();
    if (!weld) return;
    // A welded tile's picture sits on a parent of its own, which goes with it.
    const Ref<SceneObject> holder = tile.renderer()->Object();
    goal.Object()->SetParent(holder->Parent());
    // The picture isn't hidden along with the tile, having a parent of its own, so it is switched
    // off here.
    holder->SetActive(false);

    goal.WeldTo(weld->connectedBody);
    // Read only after `WeldTo`, which gives the goal its joint. The old weld's settings are then
    // carried over so that the goal swings as the tile did.
    const auto newWeld = goal.joint.As<WeldJoint>();
    newWeld->autoAnchor = weld->autoAnchor;
    newWeld->frequency = weld->frequency;
    newWeld->dampingRatio = weld->dampingRatio;
    const Ref<Body> model = tile.Get<Body>();
    // Covers child bodies too, so that all parts of the goal move under the tile's physics
    // settings.
    for (const Ref<Body>& body : goal.Object()->GetAllInChildren<Body>()) {
        body->kinematic = model->kinematic;
        body->gravityScale = model->gravityScale;
        body->linearDrag = model->linearDrag;
        body->angularDrag = model->angularDrag;
    }
    goal.SetRenderers();
}

void CopyMovement(const Movement& movement, SceneObject& target) {
    Component& copy = target.Add(movement.Type());
    // `dynamic_cast` to `void*` gives the address of the whole object, not of its `Movement` part,
    // which may lie elsewhere within it. The type's own copy needs that address to reach the
    // fields of the derived class.
    movement.Type().Copy(dynamic_cast<void*>(&copy), dynamic_cast<const void*>(&movement), Remap());
}

}  // namespace

void RandomGoals::Describe(TypeBuilder<RandomGoals>& type) {
    type.Field("enableRandomGoals", &RandomGoals::enableRandomGoals)
        .Field("logs", &RandomGoals::logs)
        .Required("circleGoal", &RandomGoals::circleGoal)
        .Required("squareGoal", &RandomGoals::squareGoal);
}
GLINT_COMPONENT(RandomGoals);

// When disabled, it never subscribes, so the candidates stay ordinary tiles.
void RandomGoals::OnStart() {
    if (enableRandomGoals) {
        if (logs == LogsLevel::all) Log::Info("{}: OnLevelLoaded Messenger Subscription", Object()->Name());
        Messenger::AddListener(events::LevelLoaded, this, &RandomGoals::OnLevelLoaded);
    } else if (logs == LogsLevel::essential) {
        Log::Warning("{}: Random goals are disabled.", Object()->Name());
    }
}

void RandomGoals::OnLevelLoaded(Ref<Camera>) {
    Messenger::RemoveListener(events::LevelLoaded, this, &RandomGoals::OnLevelLoaded);
    const auto candidates = Scenes::FindAll<GoalCandidate>();
    const bool verbose = logs == LogsLevel::all;
    if (candidates.empty()) {
        if (verbose) Log::Info("{}: No se han definido candidatos a objetivos en el nivel.", Object()->Name());
        return;
    }
    if (verbose) Log::Info("{}: Número de candidatos a objetivos: {}", Object()->Name(), candidates.size());
    maxRamdonGoals = Level::Instance()->SelectedLevel().randomGoals;
    ReplaceCandidatesByGoals(candidates);
}

// Takes the list by value, because each drawn candidate is erased to keep it from being drawn
// again. If 3 goals are asked for and only 2 candidates have weight, both are replaced and the
// third draw ends in the warning.
void RandomGoals::ReplaceCandidatesByGoals(std::vector<Ref<GoalCandidate>> candidates) const {
    for (int drawn = 0; drawn < maxRamdonGoals; ++drawn) {
        const Ref<GoalCandidate> chosen = DrawOne(candidates);
        if (!chosen) {
            return Log::Warning("{}: there are less random goals candidates that the requested number.",
                                Object()->Name());
        }
        Replace(chosen);
        std::erase(candidates, chosen);
    }
}

// Swaps one tile for a goal and records the goal on its candidate. A candidate without a
// `CollisionableObject` passes on just its transform, parent and movements.
void RandomGoals::Replace(Ref<GoalCandidate> candidate) const {
    const Ref<SceneObject> slot = candidate->Object();
    const auto tile = slot->Get<CollisionableObject>();
    // Noted before the tile is switched off, since the snow is laid afresh on the goal further
    // down.
    const bool snowedOn = tile && tile->IsCovered();
    slot->SetActive(false);

    const Template& prefab = candidate->tileForm == TileForm::square ? squareGoal : circleGoal;
    const Ref<SceneObject> object = Instantiate(prefab, slot->Position(), slot->Rotation(), slot->Parent());
    object->SetLocalScale(slot->LocalScale());
    // On a pivot, the layer is what keeps a tile from striking its own arm.
    if (tile) object->SetLayer(slot->Layer());
    const Ref<MortalObject> goal = candidate->instantiatedCandidate = object->Get<MortalObject>();

    if (tile) {
        TakeOverCurve(*tile, *goal);
        TakeOverWeld(*tile, *goal);
        goal->coverGravity = tile->coverGravity;
    }
    // Comes after the weld is taken over, which may have given the goal another parent, and before
    // any snow is laid on it.
    goal->InitializeRenderers();
    if (snowedOn) goal->Cover(CoverType::SNOW, false, true);
    // Movements are read from the slot itself, which works because it was deactivated and not
    // destroyed.
    for (const Ref<Movement>& movement : slot->GetAll<Movement>()) CopyMovement(*movement, *object);
}

}  // namespace glint
