/*
 * Turns a firing velocity into a dashed ribbon and takes that ribbon back in after a shot. A
 * drawing runs the predictor, thins the predicted segments and hands them to the line renderer as
 * one list of points. Each point carries a physics step number in z, and the hides use it to
 * decide which points the ball has already passed. While a hide is running nothing is drawn, and a
 * change of look waits until the hide finishes. Starting a hide stops the routines already
 * running, so a new one replaces whatever was under way.
 */
#include "flight/cannon/trajectory_drawer.h"

#include <numeric>

#include "elements/board.h"
#include "engine/render/debug_lines.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/cannon.h"
#include "flight/effects/material_offset_animator.h"
#include "flight/shot/cast_masks.h"
#include "flight/shot/trajectory_predictor.h"
#include "tutorials/intro_tutorial.h"

namespace glint {
namespace {

constexpr int MOST_POINTS = 500;
constexpr int LINE_SORTING_ORDER = 2;
/// The squared distances below which points crowd each other, at a bounce and elsewhere.
constexpr float CROWDED_AT_BOUNCE = 0.03f, CROWDED = 0.01f;

// Taking Vec2 drops the step number in z, so only the distance on the board counts. Being squared,
// the limits 0.03 and 0.01 stand for about 0.17 and 0.1 units.
bool Within(Vec2 a, Vec2 b, float squaredDistance) { return glm::dot(a - b, a - b) < squaredDistance; }

/// Points that lie close together would fold the ribbon over itself where it turns.
void Thin(std::vector<std::vector<Vec3>>& segments) {
    // Each segment needs at least one point, since its first is read without a check. The first
    // segment can lose only its last point.
    for (std::size_t s = 1; s < segments.size(); ++s) {
        std::vector<Vec3>&before = segments[s - 1], &points = segments[s];
        // Where two segments meet, the end of the earlier one gives way and the start of the later
        // one stays, so the corner itself is kept.
        if (Within(points[0], before.back(), CROWDED_AT_BOUNCE)) before.pop_back();
        if (points.size() > 1 && Within(points[0], points[1], CROWDED_AT_BOUNCE)) points.erase(points.begin() + 1);
        // After an erasure the index stays, so the next point is measured against the same kept
        // neighbour: at a spacing of 0.04, two points go and the third, 0.12 away, stays. The last
        // two points are left alone, and adding 2 to the index avoids an unsigned underflow in
        // short segments.
        for (std::size_t i = 2; i + 2 < points.size();) {
            if (Within(points[i], points[i - 1], CROWDED)) {
                points.erase(points.begin() + i);
            } else {
                ++i;
            }
        }
    }
}

}  // namespace

void DrawerConfig::Describe(TypeBuilder<DrawerConfig>& type) {
    type.Field("ballType", &DrawerConfig::ballType)
        .Field("lineColor", &DrawerConfig::lineColor)
        .Field("tintColor", &DrawerConfig::tintColor)
        .Required("indicator", &DrawerConfig::indicator);
}

void TrajectoryDrawer::Describe(TypeBuilder<TrajectoryDrawer>& type) {
    type.Required("cannon", &TrajectoryDrawer::cannon)
        .Required("origin", &TrajectoryDrawer::origin)
        .Field("ballRadius", &TrajectoryDrawer::ballRadius)
        .Field("superAimSteps", &TrajectoryDrawer::superAimSteps)
        .Field("drawingSteps", &TrajectoryDrawer::drawingSteps)
        .Field("simulateMoveIfSuperAim", &TrajectoryDrawer::simulateMoveIfSuperAim)
        .Required("hitIndicator", &TrajectoryDrawer::hitIndicator)
        .Required("drawerConfigs", &TrajectoryDrawer::drawerConfigs)
        .Required("defaultMaterial", &TrajectoryDrawer::defaultMaterial)
        .Required("superAimMaterial", &TrajectoryDrawer::superAimMaterial)
        .Required("superAimParticles", &TrajectoryDrawer::superAimParticles)
        .Required("boosterParticles", &TrajectoryDrawer::boosterParticles)
        .Field("width", &TrajectoryDrawer::width)
        .Field("offsetSpeed", &TrajectoryDrawer::offsetSpeed)
        .Field("dashesPerUnit", &TrajectoryDrawer::dashesPerUnit)
        .Field("timeAfterDisappear", &TrajectoryDrawer::timeAfterDisappear);
}
GLINT_COMPONENT(TrajectoryDrawer);

void TrajectoryDrawer::OnCreate() {
    // Tints are written into these materials, so the drawer works on its own copies and leaves the
    // assets unchanged.
    defaultMaterial = defaultMaterial->Clone();
    superAimMaterial = superAimMaterial->Clone();

    const Ref<SceneObject> line = SceneObject::Create("DrawerLine");
    _vectorLine = line->Add<LineRenderer>();
    _vectorLine->flat = true;
    _vectorLine->SetWidth(width);
    _vectorLine->tilesPerUnit = dashesPerUnit;
    _vectorLine->sortingOrder = LINE_SORTING_ORDER;
    _vectorLine->SetSharedMaterial(defaultMaterial);
    _materialOffsetAnimator = line->Add<MaterialOffsetAnimator>();
    _materialOffsetAnimator->offset = {offsetSpeed, 0};
}

void TrajectoryDrawer::OnStart() {
    if (Board::Quality() != QualityLevel::LOWEST && cannon->introTutorial && IntroTutorial::IsCharacterIntro()) {
        cannon->introTutorial->TrajectoryDrawerLoaded();
    }
}

void TrajectoryDrawer::OnDestroy() {
    // The line is a separate object with no tie to the drawer's own, so it has to be destroyed by
    // hand.
    if (_vectorLine) Destroy(_vectorLine->Object());
}

float TrajectoryDrawer::NextBallRadius() const { return firstBall ? firstBall->radius : ballRadius; }

void TrajectoryDrawer::DrawLong(const Vec3& initialVelocity) {
    if (_hiding || !draw) return;
    firstBall = cannon->pool->GetFirstBall();
    trajectoryData = TrajectoryPredictor::GetTrajectoryData({
        .ball = {firstBall ? firstBall->gravityScale : 1, NextBallRadius(), CastMasks::Prediction()},
        .origin = origin->Position2D(),
        .initialVelocity = initialVelocity,
        .steps = superAim ? superAimSteps : 1,
        .maxPoints = MOST_POINTS,
        .lineInfo = true,
        .drawingSteps = drawingSteps,
    });

    hitIndicator->SetActive(true);
    if (!_vectorLine->points.empty()) hitIndicator->SetPosition({trajectoryData.lineData.indicatorPosition, 0});
    linePoints = trajectoryData.lineData.linePoints;
    Thin(linePoints);
    _vectorLine->points = CurrentDrawerPoints();

    // SetLineConfig tints only the default material, so the super aim one copies the colour at
    // each drawing.
    superAimMaterial->SetColor("_TintColor", defaultMaterial->GetColor("_TintColor"));
    _vectorLine->SetSharedMaterial(superAim ? superAimMaterial : defaultMaterial);
    superAimParticles->SetActive(superAim && Board::Quality() != QualityLevel::LOWEST);
}

std::vector<Vec3> TrajectoryDrawer::CurrentDrawerPoints() const {
    std::vector<Vec3> points;
    // This joins the stored segments, not the renderer's points, so callers still get the whole
    // path while a hide is shortening the visible line.
    for (const std::vector<Vec3>& segment : linePoints) points.insert(points.end(), segment.begin(), segment.end());
    return points;
}

void TrajectoryDrawer::ChangeConfig(BallType type) {
    // Remembered even during a hide, because FinishHide applies it.
    nextType = type;
    if (!_hiding) SetLineConfig(type);
}

void TrajectoryDrawer::SetLineConfig(BallType type) {
    for (const DrawerConfig& config : drawerConfigs) {
        // A kind without a config switches off the rings of all configs but leaves the colours and
        // the particles as they were.
        config.indicator->SetActive(config.ballType == type && hitIndicator->IsSelfActive());
        if (config.ballType != type) continue;
        lineColor = config.lineColor;
        defaultMaterial->SetColor("_TintColor", config.tintColor);
        hitIndicator = config.indicator;
        hitIndicator->SetPosition({trajectoryData.lineData.indicatorPosition, 0});
        boosterParticles->Object()->SetActive(type != BallType::NORMAL);
        if (type != BallType::NORMAL) TintBoosterParticles(config.tintColor);
    }
}

void TrajectoryDrawer::TintBoosterParticles(Color tint) const {
    const auto apply = [&](Ref<ParticleSystem> system) {
        // Each system keeps its own alpha. Children without a particle system are skipped.
        if (system) system->color = tint.WithAlpha(system->color.a);
    };
    apply(boosterParticles);
    for (const Ref<SceneObject>& child : boosterParticles->Object()->Children()) apply(child->Get<ParticleSystem>());
}

void TrajectoryDrawer::BeginHide() {
    _hiding = true;
    // This must come before a hide starts its own routines, or it would stop those too. It also
    // cancels a pending return of the line from an earlier shot.
    StopAllRoutines();
}

void TrajectoryDrawer::Hide(bool showAgainAfterAWhile) {
    BeginHide();
    StartRoutine(HideLine());
    // The wait runs alongside the retraction, so the delay counts from the shot and not from the
    // moment the line is gone.
    if (showAgainAfterAWhile) StartRoutine(ShowAgainTrajectory());
}

Routine TrajectoryDrawer::HideLine() {
    ReverseLine();
    std::vector<Vec3>& points = _vectorLine->points;
    for (float elapsed = 0; !points.empty() && !Board::IsPhysicsPaused();) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // Elapsed time becomes a number of physics steps, to compare with z. With a step of 0.02
        // seconds, 0.1 seconds of flight removes the points up to step 5.
        const int stepsFlown = RoundToInt(elapsed / Time::PhysicsStep());
        while (!points.empty() && points.back().z <= stepsFlown) points.pop_back();
    }
    FinishHide();
}

// With the far end first, the dashes stay where they are while the line shortens.
void TrajectoryDrawer::ReverseLine() {
    std::vector<Vec3>& points = _vectorLine->points;
    // Step numbers that fall from front to back mean the line is already reversed.
    // OnDemandHideStep relies on this, as it calls here at each step.
    if (points.empty() || points.front().z > points.back().z) return;
    std::ranges::reverse(points);
    const std::vector<float>& lengths = trajectoryData.lineData.lineLength;
    // The texture now starts from the far end, so its offset moves by the fraction of a dash that
    // the length leaves over: 4.5 units at 3 dashes each make 13.5, hence 0.5. The scrolling
    // changes sign for the same reason.
    _vectorLine->textureOffset -= Repeat(std::reduce(lengths.begin(), lengths.end()) * dashesPerUnit, 1);
    _materialOffsetAnimator->offset = {-offsetSpeed, 0};
}

void TrajectoryDrawer::FinishHide() {
    // Undoes the shift and the reversed scrolling from ReverseLine, ready for a line that starts
    // at the cannon again.
    _vectorLine->textureOffset = 0;
    _materialOffsetAnimator->offset = {offsetSpeed, 0};
    // With the ring off first, SetLineConfig leaves the new look's ring off too, until the next
    // drawing.
    hitIndicator->SetActive(false);
    _hiding = false;
    SetLineConfig(nextType);
}

Routine TrajectoryDrawer::ShowAgainTrajectory() {
    co_await Seconds(timeAfterDisappear);
    // During the wait, drawing may have been switched off, or a retraction may still be running.
    // In either case the line does not come back from here.
    if (!draw || _hiding) co_return;
    DrawLong(cannon->GetDrawLongData());
    cannon->SetDrawLine(true);
}

void TrajectoryDrawer::HideNoAnim() {
    // No routine is left to clear the hiding flag, so DrawLong stays blocked.
    BeginHide();
    _vectorLine->Object()->SetActive(false);
    hitIndicator->SetActive(false);
}

void TrajectoryDrawer::ShowTrajectory() {
    StopAllRoutines();
    _hiding = false;
    cannon->SetDrawLine(true);
    _vectorLine->Object()->SetActive(true);
    hitIndicator->SetActive(true);
}

void TrajectoryDrawer::StartOnDemandHide(bool showAgainWhenFinished) {
    BeginHide();
    if (showAgainWhenFinished) {
        StartRoutine(ShowAgainTrajectory());
    } else {
        // FinishHide clears the hiding flag, so this is what keeps the line from being drawn again
        // afterwards.
        draw = false;
    }
}

void TrajectoryDrawer::OnDemandHideStep(int stepsToHide) {
    if (stepsToHide == 0 || !_hiding) return;
    ReverseLine();
    std::vector<Vec3>& points = _vectorLine->points;
    // The threshold is measured from the present near end, so the caller passes the steps for this
    // call and not a running total.
    float threshold = points.empty() ? 0 : stepsToHide + points.back().z;
    for (; !points.empty() && points.back().z <= threshold; --threshold) points.pop_back();
    // The hide ends only here, so the caller must keep stepping until the line is empty.
    if (points.empty()) FinishHide();
}

void TrajectoryDrawer::SetDrawerSortingOrder(int sortingOrder) {
    _vectorLine->sortingOrder = sortingOrder;
    for (const auto& renderer : superAimParticles->GetAllInChildren<Renderer>()) renderer->sortingOrder = sortingOrder;
}

void TrajectoryDrawer::SetDrawerSortingLayerName(std::string_view sortingLayer) {
    // An unknown name falls back to the Default layer.
    const SortingLayer layer = EnumFromName<SortingLayer>(sortingLayer).value_or(SortingLayer::Default);
    _vectorLine->sortingLayer = layer;
    for (const auto& renderer : superAimParticles->GetAllInChildren<Renderer>()) renderer->sortingLayer = layer;
}

void TrajectoryDrawer::SetRenderersEnabled(bool enabled) {
    if (!hitIndicatorRederer) hitIndicatorRederer = hitIndicator->Get<SpriteRenderer>();
    _vectorLine->SetEnabled(enabled);
    hitIndicatorRederer->SetEnabled(enabled);
}

Routine TrajectoryDrawer::FadeSprite(Ref<SpriteRenderer> sprite, float target, float time, bool showAgainAfterAWhile) {
    co_await Cannon::FadeSprite(sprite, target, time);
    // Here the delay counts from the end of the fade.
    if (showAgainAfterAWhile) StartRoutine(ShowAgainTrajectory());
}

void TrajectoryDrawer::DrawGizmos() const {
    for (const Vec3& point : trajectoryData.trajectory)
        DebugLines::AddCircle(point, NextBallRadius(), {1, 0.92f, 0.016f});
}

}  // namespace glint
