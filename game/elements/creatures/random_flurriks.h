/// Makes the creatures of a creature level, finds them tiles, and moves them about between turns.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

class Flurrik;
class FlurrikCandidate;
class MortalObject;
class VessaAnimationController;

class RandomFlurriks final : public Component {
public:
    enum class LogsLevel { none, essential, all };

    bool enableRandomFlurriks = true;
    bool firstMove = true;
    LogsLevel logs = LogsLevel::essential;
    Template flurrikPrefab;
    /// Every creature made in this level, oldest first: also the knocked, and those that have run off and read as none.
    std::vector<Ref<Flurrik>> actualFlurriks;
    /// From a refill being asked for to the new creatures being made.
    float flurriksRefillTime = 1.1f;
    /// By default the one in the scene.
    Ref<VessaAnimationController> vessaAnimationController;

    static void Describe(TypeBuilder<RandomFlurriks>& type);

    /// Makes the first creatures, at most one for each breakable element. They appear when the board has.
    void Init(int numFlurriks);
    /// Whether any new ones are coming. They wait for the next move to give them tiles.
    bool RefillFlurriks(int maxFlurriks);
    /// Finds tiles for those that have none, or new tiles for all. False when the board has run out of tiles.
    bool MoveFlurriks(bool moveAll);
    /// Those that have not been knocked.
    std::vector<Ref<Flurrik>> LiveFlurriks() const;

    /// An unmarked, unbent tile that is in no trouble; or none.
    Ref<MortalObject> GetRandomValidTile(Ref<Flurrik> flurrik, bool onlyFreeTiles) const;
    Ref<MortalObject> GetAnyTile() const;
    void AddFlurrikToCandidate(Ref<MortalObject> tile, Ref<Flurrik> flurrik) const;

private:
    void _MoveFlurriks() { MoveFlurriks(false); }
    void CreateFlurriks(int count);
    Routine CreateMoreFlurriks(int maxFlurriks, int aliveFlurriks);
    Routine IdleFlurriks();
    Routine VessaSneezing(float delay);

    int counter = 0;
    int idleFlurriksCounter = 0;
    int idleFlurriksType = 0;
};

}  // namespace glint
