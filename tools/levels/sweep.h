/// Holds the aim line to the flight on real levels: shots at many angles, plain, with super aim and with super aim in
/// slow motion, and every ball that is sent home while it still moves.
#pragma once

#include <string>

#include "tools/levels/proving_ground.h"

namespace glint {

/// What the shots on one level at one quality came to.
struct SweepTally {
    int shots = 0;
    /// The line ended on a contact, out of the water, but something broke, fell or moved while the ball flew.
    int changed = 0;
    /// The line ended on a contact, out of the water, on a board that stood; and the ball's last bounce in computed
    /// flight met that mark.
    int shown = 0, kept = 0;
    /// Of those kept, the shots whose every bounce up to the mark lay on one of the line's contacts, in their order;
    /// the line's steps through a bellows' band, which the ball does not count, may lie between.
    int everyKept = 0;
    float worstMiss = 0;
    /// Balls sent home; of them, those faster than half a unit a second and not in the box, and of those, the ones
    /// that touched nothing: a fall counted as rest.
    int rests = 0, restsMoving = 0, restsInFreeFall = 0;

    void Add(const SweepTally& other);
};

/// Shots in all three ways at `angles` angles, at every quality; one tally for each way, in that order. With
/// `tellMisses`, each shot whose ball missed its mark is told of on the standard error, with the line's contacts and
/// the ball's bounces.
std::array<SweepTally, 3> SweepLevel(ProvingGround& ground, const LevelData& level, int angles, bool tellMisses);

}  // namespace glint
