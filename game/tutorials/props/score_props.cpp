/*
 * Flies a label from a booster to the score along a curve, and makes a copy of the score bar look
 * like the real one. The flight is planned in pixels and turned into world positions through the
 * main camera, while the copy takes text and star anchors once and then only holds its layout.
 */
#include "tutorials/props/score_props.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "flight/curves/bezier_curve.h"
#include "ui/screen/score_container.h"

namespace glint {

namespace {

/// In pixels.
constexpr Vec2 START_OFFSET{-5, 0}, SWOOP{105.00001f, -350};

}  // namespace

void ScoreUITutorial::Describe(TypeBuilder<ScoreUITutorial>& type) {
    type.Required("boosterRef", &ScoreUITutorial::boosterRef)
        .Required("destRef", &ScoreUITutorial::destRef)
        .Field("initialDelay", &ScoreUITutorial::initialDelay)
        .Field("duration", &ScoreUITutorial::duration);
}
GLINT_COMPONENT(ScoreUITutorial);

void ScoreUITutorial::OnEnable() {
    // Enabling again during a flight must end that flight, or both would move the label.
    StopAllRoutines();
    StartRoutine(MoveAnim());
}

Routine ScoreUITutorial::MoveAnim() {
    // Its canvas has no size before its first layout.
    Get<Label>()->SetEnabled(false);
    co_await NextFrame();
    Get<Label>()->SetEnabled(true);

    const Ref<Camera> camera = Camera::Main();
    // Converts at every step, so the label keeps to its path on the screen even if the camera
    // moves.
    const auto place = [this, camera](Vec2 pixel) { Object()->SetPosition2D(camera->ScreenToWorld({pixel, 0})); };
    const Vec2 start = Vec2(camera->WorldToScreen(boosterRef->Position())) + START_OFFSET;
    place(start);
    co_await Seconds(initialDelay);

    // Read after the delay, so a destination that moved meanwhile is still met. The start stays as
    // it was before the delay.
    const Vec2 end = camera->WorldToScreen(destRef->Position());
    // For a start at (400, 300) the second point is about (505, -50), which bends the path away
    // from the straight line.
    const BezierCurve path(nullptr, start, start + SWOOP, end, end);
    co_await Tween(duration, [place, path](float t) { place(path.GetPoint(t)); });
}

void TutorialMultiplierHelper::Describe(TypeBuilder<TutorialMultiplierHelper>& type) {
    using Self = TutorialMultiplierHelper;
    type.Required("points", &Self::points)
        .Required("firstStar", &Self::firstStar)
        .Required("secondStar", &Self::secondStar)
        .Field("scoreBar", &Self::scoreBar)
        .Field("pointsT", &Self::pointsT)
        .Field("reference", &Self::reference);
}
GLINT_COMPONENT(TutorialMultiplierHelper);

// Copies once, so later changes of the real score do not show here. The real bar must already be
// in the scene.
void TutorialMultiplierHelper::OnCreate() {
    const Ref<ScoreContainer> bar = Scenes::FindFirst<ScoreContainer>();
    points->text = bar->scoreText->text;
    firstStar->SetAnchors(bar->firstStar->AnchorMin(), bar->firstStar->AnchorMax());
    secondStar->SetAnchors(bar->secondStar->AnchorMin(), bar->secondStar->AnchorMax());
}

void TutorialMultiplierHelper::OnFrame() {
    for (const Ref<Widget>& widget : {scoreBar, pointsT, reference}) {
        // Zero offsets put the edges on the anchors. Doing so every frame overrides whatever else
        // changes them.
        if (widget) widget->SetOffsets({0, 0}, {0, 0});
    }
}

}  // namespace glint
