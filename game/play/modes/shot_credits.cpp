/*
 * Follows the credit of a shot through splits and conversions. Duplicate gathers a split shot in
 * one group under the fired ball, Credit marks the whole group, and Convert swaps one ball within
 * it. Duplicates inherit the mark, so the balls of a shot agree on it.
 */
#include "play/modes/shot_credits.h"

#include <algorithm>

namespace glint {

Ref<Ball> ShotCredits::OriginalOf(Ref<Ball> ball) const {
    const auto found = originalDuplicatedBall.find(ball);
    return found != originalDuplicatedBall.end() ? found->second : ball;
}

void ShotCredits::Credit(Ref<Ball> ball) {
    ballsInstances.insert(ball);
    const auto group = twinBalls.find(OriginalOf(ball));
    if (group != twinBalls.end()) ballsInstances.insert(group->second.begin(), group->second.end());
}

void ShotCredits::Duplicate(Ref<Ball> original, Ref<Ball> duplicate) {
    const Ref<Ball> fired = OriginalOf(original);
    originalDuplicatedBall[duplicate] = fired;
    // A new group starts with one entry, the fired ball itself: the first split of A into B gives
    // {A, B}.
    twinBalls.try_emplace(fired, 1, fired).first->second.push_back(duplicate);
    if (ballsInstances.contains(original)) ballsInstances.insert(duplicate);
}

void ShotCredits::Convert(Ref<Ball> oldBall, Ref<Ball> newBall) {
    if (ballsInstances.erase(oldBall) > 0) ballsInstances.insert(newBall);
    const auto group = twinBalls.find(OriginalOf(oldBall));
    if (group == twinBalls.end()) return;
    std::ranges::replace(group->second, oldBall, newBall);
    originalDuplicatedBall.erase(oldBall);
    originalDuplicatedBall[newBall] = group->first;
}

bool ShotCredits::EndsInVain(Ref<Ball> ball) {
    const bool credited = ballsInstances.erase(ball) > 0;
    // Looked up before the erase below, because a duplicate finds its group through that very
    // entry.
    const auto group = twinBalls.find(OriginalOf(ball));
    originalDuplicatedBall.erase(ball);
    if (group != twinBalls.end()) {
        std::erase(group->second, ball);
        if (!group->second.empty()) return false;
        twinBalls.erase(group);
    }
    return !credited;
}

}  // namespace glint
