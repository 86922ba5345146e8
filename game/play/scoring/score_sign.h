/// The number that floats up from a hit.
#pragma once

#include <optional>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

class WorldText;

class ScoreSign final : public Component {
public:
    Ref<WorldText> textMeshPro;
    /// The opacity of a plain sign; only its first six tenths are used.
    Curve colorCurve;
    /// The size, from `minScore` to `maxScore`.
    Curve scaleCurve;
    Curve positionCurve;
    float minScore = 0;
    float maxScore = 1000;
    float verticalDisplacement = 1;
    float shortVerticalDisplacement = 0.5f;
    float animationDuration = 1;

    static void Describe(TypeBuilder<ScoreSign>& type);

    /// Trick shots and goals have colours of their own. The sign destroys itself. With `board` it moves as little as
    /// it must for all of its flight, outline and all, to stay inside it: a wall's, from the wall's middle, rose
    /// beyond its face.
    void Initialize(int score, bool isSpecialShot, bool isGoal, Color color, bool inCannon,
                    std::optional<Bounds> board = {});

private:
    Routine AnimateSign(float maxTime, float yOffset);
    /// What the sign covers in the course of a flight that rises by `yOffset`.
    Bounds Reach(float yOffset) const;
    void KeepWithin(const Bounds& board, float yOffset);
};

}  // namespace glint
