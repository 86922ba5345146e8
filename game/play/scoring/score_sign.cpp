#include "play/scoring/score_sign.h"

#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "engine/render/text/world_text.h"
#include "engine/scene/type_builder.h"

namespace glint {

namespace {

constexpr Color SPECIAL_SHOT_COLOR{0.445f, 1, 0.438f, 1};
constexpr Color GOAL_COLOR{0.9f, 0.45f, 0, 1};
constexpr float GLOW_ALPHA = 0.25f;
constexpr float COLOR_CURVE_SPAN = 0.6f;

}  // namespace

void ScoreSign::Describe(TypeBuilder<ScoreSign>& type) {
    type.Required("textMeshPro", &ScoreSign::textMeshPro)
        .Field("colorCurve", &ScoreSign::colorCurve)
        .Field("scaleCurve", &ScoreSign::scaleCurve)
        .Field("positionCurve", &ScoreSign::positionCurve)
        .Field("minScore", &ScoreSign::minScore)
        .Field("maxScore", &ScoreSign::maxScore)
        .Field("verticalDisplacement", &ScoreSign::verticalDisplacement)
        .Field("shortVerticalDisplacement", &ScoreSign::shortVerticalDisplacement)
        .Field("animationDuration", &ScoreSign::animationDuration);
}
GLINT_COMPONENT(ScoreSign);

void ScoreSign::Initialize(int score, bool isSpecialShot, bool isGoal, Color color, bool inCannon) {
    textMeshPro->text = std::to_string(score);
    textMeshPro->color = isSpecialShot ? SPECIAL_SHOT_COLOR : isGoal ? GOAL_COLOR : color.WithAlpha(0);
    textMeshPro->block.SetColor("_GlowColor", textMeshPro->color.WithAlpha(GLOW_ALPHA));
    Object()->SetLocalScale(scaleCurve.Evaluate(InverseLerp(minScore, maxScore, static_cast<float>(score))));

    StartRoutine(AnimateSign(animationDuration, inCannon ? shortVerticalDisplacement : verticalDisplacement));
    Destroy(Object(), animationDuration);
}

Routine ScoreSign::AnimateSign(float maxTime, float yOffset) {
    const float firstAlpha = textMeshPro->color.a;
    const Vec3 start = Object()->Position();
    co_await Tween(maxTime, [=, this](float t) {
        textMeshPro->SetAlpha(firstAlpha * (1 - t) + colorCurve.Evaluate(COLOR_CURVE_SPAN * t) * (1 - firstAlpha));
        Object()->SetPosition(start + Vec3(0, yOffset * positionCurve.Evaluate(t), 0));
    });
}

}  // namespace glint
