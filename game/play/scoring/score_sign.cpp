/*
 * Shows a number that rises, fades and removes itself. `Initialize` sets text, colour and size
 * first, since the room that the sign needs is measured from them. It then shifts the sign so that
 * its whole flight fits the board, and starts the animation last, because that rises from wherever
 * the sign then stands.
 */
#include "play/scoring/score_sign.h"

#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/text/world_text.h"
#include "engine/scene/type_builder.h"

namespace glint {

namespace {

constexpr Color SPECIAL_SHOT_COLOR{0.445f, 1, 0.438f, 1};
constexpr Color GOAL_COLOR{0.9f, 0.45f, 0, 1};
constexpr float GLOW_ALPHA = 0.25f;
constexpr float COLOR_CURVE_SPAN = 0.6f;
/// How finely the rise is followed to find how far it goes.
constexpr int RISE_SAMPLES = 64;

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

void ScoreSign::Initialize(int score, bool isSpecialShot, bool isGoal, Color color, bool inCannon,
                           std::optional<Bounds> board) {
    textMeshPro->text = std::to_string(score);
    // The alpha set here picks the way of fading in `AnimateSign`: 0 for a plain sign, 1 for the
    // two special colours.
    textMeshPro->color = isSpecialShot ? SPECIAL_SHOT_COLOR : isGoal ? GOAL_COLOR : color.WithAlpha(0);
    textMeshPro->block.SetColor("_GlowColor", textMeshPro->color.WithAlpha(GLOW_ALPHA));
    // With the default limits, a score of 250 reads the curve at 0.25.
    Object()->SetLocalScale(scaleCurve.Evaluate(InverseLerp(minScore, maxScore, static_cast<float>(score))));

    const float yOffset = inCannon ? shortVerticalDisplacement : verticalDisplacement;
    if (board) KeepWithin(*board, yOffset);
    StartRoutine(AnimateSign(animationDuration, yOffset));
    // Same length as the animation, so the sign goes when its rise ends.
    Destroy(Object(), animationDuration);
}

// `yOffset` must not be negative, or the lowest and highest points would change places.
Bounds ScoreSign::Reach(float yOffset) const {
    // The curve may overshoot or dip on its way, so both extremes are sought along it instead of
    // taking its two ends.
    float lowest = positionCurve.Evaluate(0), highest = lowest;
    for (int sample = 1; sample <= RISE_SAMPLES; ++sample) {
        const float rise = positionCurve.Evaluate(static_cast<float>(sample) / RISE_SAMPLES);
        lowest = std::min(lowest, rise);
        highest = std::max(highest, rise);
    }
    Bounds reach = textMeshPro->WorldBounds();
    // The outline is a share of the text's size, so that size is first turned into world units.
    const float em = textMeshPro->size / Sprite::UNITS_PER_WORLD_UNIT * Object()->WorldScale().y;
    const Vec3 outline(textMeshPro->outline * em, textMeshPro->outline * em, 0);
    reach.min += Vec3(0, yOffset * lowest, 0) - outline;
    reach.max += Vec3(0, yOffset * highest, 0) + outline;
    return reach;
}

void ScoreSign::KeepWithin(const Bounds& board, float yOffset) {
    const Bounds reach = Reach(yOffset);
    const auto shift = [](float low, float high, float min, float max) {
        // A sign too big for the board is centred: 1 to 11 on a board from 2 to 8 moves by -1, to
        // 0 to 10. One that fits moves just far enough: 1 to 3 moves by 1.
        if (high - low >= max - min) return (min + max - low - high) / 2;
        return low < min ? min - low : high > max ? max - high : 0.f;
    };
    Object()->SetPosition(Object()->Position() + Vec3(shift(reach.min.x, reach.max.x, board.min.x, board.max.x),
                                                      shift(reach.min.y, reach.max.y, board.min.y, board.max.y), 0));
}

Routine ScoreSign::AnimateSign(float maxTime, float yOffset) {
    const float firstAlpha = textMeshPro->color.a;
    const Vec3 start = Object()->Position();
    co_await Tween(maxTime, [=, this](float t) {
        // From alpha 1 this fades evenly, to 0.75 after a quarter of the time. From alpha 0 the
        // first term drops out and the curve alone decides, read at 0.15 by then.
        textMeshPro->SetAlpha(firstAlpha * (1 - t) + colorCurve.Evaluate(COLOR_CURVE_SPAN * t) * (1 - firstAlpha));
        Object()->SetPosition(start + Vec3(0, yOffset * positionCurve.Evaluate(t), 0));
    });
}

}  // namespace glint
