/// Remembers which shots have achieved something, while their balls split in two and turn into other balls.
#pragma once

#include <map>
#include <set>
#include <vector>
#include "engine/scene/ref.h"

namespace glint {

class Ball;

/// A shot is a ball together with all its duplicates. Balls serve only as keys.
class ShotCredits {
public:
    void Credit(Ref<Ball> ball);
    void Duplicate(Ref<Ball> original, Ref<Ball> duplicate);
    void Convert(Ref<Ball> oldBall, Ref<Ball> newBall);
    /// Forgets the ball. True when it was the last of a shot without credit.
    bool EndsInVain(Ref<Ball> ball);

private:
    Ref<Ball> OriginalOf(Ref<Ball> ball) const;

    /// Those with credit.
    std::set<Ref<Ball>> ballsInstances;
    std::map<Ref<Ball>, Ref<Ball>> originalDuplicatedBall;
    /// By the ball that was fired: all of its shot that are in play, once it has split.
    std::map<Ref<Ball>, std::vector<Ref<Ball>>> twinBalls;
};

}  // namespace glint
