/// The number that floats up from a hit.
#pragma once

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

    /// Trick shots and goals have colours of their own. The sign destroys itself.
    void Initialize(int score, bool isSpecialShot, bool isGoal, Color color, bool inCannon);

private:
    Routine AnimateSign(float maxTime, float yOffset);
};

}  // namespace glint
