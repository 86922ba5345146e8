/*
 * Keeps a list of creatures and matches them with breakable tiles. Init fills the list and then
 * waits for events::StartAnimationEnded, whose listener gives tiles to creatures that have none.
 * RefillFlurriks adds more after a delay, and these stay without a tile until MoveFlurriks runs
 * again. MoveFlurriks deals with the living ones: it prefers marked tiles, drawn by weight, then
 * unmarked ones, then any tile that holds no creature. The helpers at the top search the scene
 * afresh at each call, so no list of tiles has to be kept up to date.
 */
#include "elements/creatures/random_flurriks.h"

#include "core/bus/messenger.h"
#include "elements/candidates/flurrik_candidate.h"
#include "elements/creatures/flurrik.h"
#include "engine/host/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "tutorials/characters/vessa_animation_controller.h"

namespace glint {

namespace {

constexpr float FIRST_SNEEZE_DELAY = 0.7f;
constexpr float TIME_BETWEEN_FIDGETS = 3;

using Marks = std::vector<Ref<FlurrikCandidate>>;

/// Creatures are among them.
int CountBreakables() { return static_cast<int>(Scenes::FindAll<MortalObject>().size()); }

bool IsSound(const MortalObject& tile) { return !tile.IsDying() && !tile.IsMelting(); }

// A mark on an object without a MortalObject is logged and dropped. The null test stands first in
// the return so that IsSound is not handed an empty tile.
Marks SoundMarks() {
    Marks marks = Scenes::FindAll<FlurrikCandidate>();
    std::erase_if(marks, [](const Ref<FlurrikCandidate>& mark) {
        const Ref<MortalObject> tile = mark->Get<MortalObject>();
        if (!tile) Log::Error("{}: a creature's place must be a breakable tile", mark->Address());
        return !tile || !IsSound(*tile);
    });
    return marks;
}

// A tile without a mark yields none here, and erasing none leaves the list as it was.
void RemoveMarkUnder(const Flurrik& flurrik, Marks& marks) {
    if (flurrik.tile()) std::erase(marks, flurrik.tile()->Get<FlurrikCandidate>());
}

// Needs at least one mark, as the last line calls back(). A mark's chance is its share of the
// total weight: with weights 1 and 3 and a random value of 0.5 the goal is 2, the sum runs 1, 4,
// and the second mark is taken. If all weights are zero, the first mark wins.
Ref<FlurrikCandidate> PickByWeight(const Marks& marks) {
    float total = 0;
    for (const Ref<FlurrikCandidate>& mark : marks) total += mark->weight;
    const float goal = total * Random::Value();
    float sum = 0;
    for (const Ref<FlurrikCandidate>& mark : marks) {
        sum += mark->weight;
        if (sum >= goal) return mark;
    }
    return marks.back();
}

// Creatures are MortalObjects too, so they are dropped before `suits` is asked. The result is none
// when no tile is left.
template <class Test>
Ref<MortalObject> RandomTile(Test suits) {
    std::vector<Ref<MortalObject>> tiles = Scenes::FindAll<MortalObject>();
    std::erase_if(tiles, [&](const Ref<MortalObject>& tile) { return tile.As<Flurrik>() || !suits(*tile); });
    return tiles.empty() ? nullptr : Random::Gameplay().Pick(tiles);
}

}  // namespace

void RandomFlurriks::Describe(TypeBuilder<RandomFlurriks>& type) {
    type.Field("enableRandomFlurriks", &RandomFlurriks::enableRandomFlurriks)
        .Field("logs", &RandomFlurriks::logs)
        .Required("flurrikPrefab", &RandomFlurriks::flurrikPrefab)
        .Field("flurriksRefillTime", &RandomFlurriks::flurriksRefillTime)
        .Field("vessaAnimationController", &RandomFlurriks::vessaAnimationController);
}

void RandomFlurriks::Init(int numFlurriks) {
    actualFlurriks.clear();
    // The breakables are counted before these creatures exist, since the creatures would add to
    // the count.
    CreateFlurriks(std::min(CountBreakables(), numFlurriks));
    Messenger::AddListener(events::StartAnimationEnded, this, &RandomFlurriks::_MoveFlurriks);
    StartRoutine(IdleFlurriks());
    if (!vessaAnimationController) vessaAnimationController = Scenes::FindFirst<VessaAnimationController>();
    if (vessaAnimationController && !GameController::Session().playWithFlurriks)
        StartRoutine(VessaSneezing(FIRST_SNEEZE_DELAY));
}

void RandomFlurriks::CreateFlurriks(int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> object = Instantiate(flurrikPrefab);
        // Init does not reset the counter, so numbers are not reused: three first creatures get 0
        // to 2, and the next one made gets 3.
        object->SetName(object->Name() + std::to_string(counter));
        actualFlurriks.push_back(object->Get<Flurrik>());
        actualFlurriks.back()->counter = counter++;
    }
}

std::vector<Ref<Flurrik>> RandomFlurriks::LiveFlurriks() const {
    std::vector<Ref<Flurrik>> live = actualFlurriks;
    // The test for none must come before `dead` is read.
    std::erase_if(live, [](const Ref<Flurrik>& flurrik) { return !flurrik || flurrik->dead; });
    return live;
}

Routine RandomFlurriks::IdleFlurriks() {
    // The wait sits in the loop's step so that `continue` passes through it too; otherwise an
    // empty list would spin without giving control back.
    for (;; co_await Seconds(TIME_BETWEEN_FIDGETS)) {
        const std::vector<Ref<Flurrik>> live = LiveFlurriks();
        if (live.empty()) continue;
        // The list may have shrunk since the last fidget, so the index is checked before it is
        // used.
        if (idleFlurriksCounter >= std::ssize(live)) idleFlurriksCounter = 0;
        const Ref<Flurrik> next = live[idleFlurriksCounter++];
        // This counter runs on regardless of whose turn it is: with three living creatures, A
        // balances, B dances, C balances, and then A dances.
        if (idleFlurriksType++ % 2 == 0) {
            next->Balance();
        } else {
            next->Dancing();
        }
    }
}

Routine RandomFlurriks::VessaSneezing(float delay) {
    if (delay > 0) co_await Seconds(delay);
    vessaAnimationController->Sneeze();
}

bool RandomFlurriks::RefillFlurriks(int maxFlurriks) {
    // Creatures are among the breakables, so they are subtracted. With 10 breakables, 3 listed
    // creatures of which 2 live, and a maximum of 5, cap is min(7, 5) = 5 and three more are made.
    // A cap below zero is turned away by the same test as a full board.
    const int cap = std::min(CountBreakables() - static_cast<int>(actualFlurriks.size()), maxFlurriks);
    const int alive = static_cast<int>(LiveFlurriks().size());
    if (cap <= alive) return false;
    if (vessaAnimationController) vessaAnimationController->Sneeze();
    StartRoutine(CreateMoreFlurriks(cap, alive));
    return true;
}

Routine RandomFlurriks::CreateMoreFlurriks(int maxFlurriks, int aliveFlurriks) {
    co_await Seconds(flurriksRefillTime);
    // The number was settled when the refill was asked for; a creature knocked during the wait
    // does not raise it.
    CreateFlurriks(maxFlurriks - aliveFlurriks);
}

bool RandomFlurriks::MoveFlurriks(bool moveAll) {
    // Marks leave this list as they are handed out, so the draw does not give two creatures the
    // same one.
    Marks free = SoundMarks();
    const std::vector<Ref<Flurrik>> live = LiveFlurriks();
    for (const Ref<Flurrik>& flurrik : live) {
        if (!moveAll && flurrik->tile()) continue;
        Marks options = free;
        for (const Ref<Flurrik>& other : live) {
            // When all move, marks under other creatures stay open, because those creatures are
            // due to leave; just its own is ruled out. Otherwise the marks under all living
            // creatures are.
            if (!moveAll || other == flurrik) RemoveMarkUnder(*other, options);
        }
        // The single living creature already sits on the single usable mark, so it stays rather
        // than go to an unmarked tile.
        const bool aloneOnLastMark = options.empty() && !free.empty() && live.size() == 1;
        if (aloneOnLastMark) continue;

        Ref<MortalObject> target;
        if (options.empty()) {
            target = GetRandomValidTile(flurrik, !moveAll);
            if (!target) target = GetAnyTile();
            if (!target) return false;
        } else {
            const Ref<FlurrikCandidate> mark = PickByWeight(options);
            std::erase(free, mark);
            target = mark->Get<MortalObject>();
        }
        AddFlurrikToCandidate(target, flurrik);
    }

    for (const Ref<Flurrik>& flurrik : actualFlurriks) {
        if (flurrik) flurrik->addedTile = false;
    }
    firstMove = false;
    return true;
}

Ref<MortalObject> RandomFlurriks::GetRandomValidTile(Ref<Flurrik> flurrik, bool onlyFreeTiles) const {
    const Ref<MortalObject> chosen = RandomTile([&](const MortalObject& tile) {
        if (tile.Get<FlurrikCandidate>() || tile.Get<PolygonCollider>() || !IsSound(tile)) return false;
        const Ref<Flurrik> lodger = tile.Object()->GetInChildren<Flurrik>();
        // An occupied tile passes if onlyFreeTiles is false, the lodger is another creature, and
        // that lodger has not been flagged with addedTile.
        return !lodger || !(onlyFreeTiles || lodger == flurrik || lodger->addedTile);
    });
    if (!chosen) flurrik->addedTile = true;
    return chosen;
}

// The last resort: marks, collider shape, and whether the tile is dying or melting make no
// difference here.
Ref<MortalObject> RandomFlurriks::GetAnyTile() const {
    return RandomTile([](const MortalObject& tile) { return !tile.Object()->GetInChildren<Flurrik>(); });
}

void RandomFlurriks::AddFlurrikToCandidate(Ref<MortalObject> tile, Ref<Flurrik> flurrik) const {
    flurrik->Object()->SetActive(true);
    if (flurrik->tile()) {
        flurrik->JumpToTile(tile);
    } else {
        flurrik->Show(tile);
    }
}

GLINT_COMPONENT(RandomFlurriks);

}  // namespace glint
