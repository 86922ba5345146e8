/*
 * Shows water that ripples where a ball or droppable falls in and takes on the paint of a painted
 * ball under its hole. `OnStart` decides how much of this runs: the object switches itself off
 * beyond the main path, gets a plain shader and no listeners at the lowest quality, and otherwise
 * reacts to both messages. The bounds measured there let `SplashAt` turn a world x into a place on
 * the water, and `_playing` keeps ripples from overlapping.
 */
#include "play/effects/hole_water.h"

#include <algorithm>
#include <array>

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "core/quality/ondemand_constants.h"
#include "elements/bodies/droppable_object.h"
#include "elements/events.h"
#include "elements/holes/hole.h"
#include "elements/paint/paint_bucket.h"
#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/events.h"

namespace glint {

namespace {

/// The stretch of water under one hole.
struct Section {
    std::string_view hole;
    const char* colorProperty;
};

// Ties each hole's id to the colour property of its stretch in the shader. A hole whose id is not
// listed still gets a splash, but no paint.
constexpr std::array<Section, 5> SECTIONS{{{"left", "_Color1"},
                                           {"leftcenter", "_Color2"},
                                           {"center", "_Color3"},
                                           {"rightcenter", "_Color4"},
                                           {"right", "_Color5"}}};
constexpr float RIPPLE_HEIGHT = 0.15f;
constexpr float WASH_TIME = 1;

}  // namespace

void HoleWater::Describe(TypeBuilder<HoleWater>& type) {
    type.Field("tint", &HoleWater::tint)
        .Field("splashDuration", &HoleWater::splashDuration)
        .Field("splash", &HoleWater::splash);
}
GLINT_COMPONENT(HoleWater);

void HoleWater::OnStart() {
    if (Level::Instance()->SelectedLevel().branch > LevelIndex::MAIN_PATH) return Object()->SetActive(false);

    _renderer = Get<MeshRenderer>();
    OptimizeQuad(3);
    if (AppConfig::Instance()->Quality == QualityLevel::LOWEST) return UseSimpleWater();

    Messenger::AddListener(events::BallInTheHole, this, &HoleWater::OnBallInTheHole);
    Messenger::AddListener(events::DroppableInTheHole, this, &HoleWater::OnDroppableInTheHole);
    // Measured once, so splashes land in the right place only while the water stays where it is.
    _leftBounds = _renderer->WorldBounds().min.x;
    _rightBounds = _renderer->WorldBounds().max.x;
    for (const Section& section : SECTIONS) _renderer->OwnMaterial()->SetColor(section.colorProperty, tint);
}

void HoleWater::OptimizeQuad(float factor) {
    // With a factor of 3 the lower third remains: the top edge drops from 0.5 to 0.333 - 0.5 =
    // -0.167. The texture is cut at the same 0.333, so it is cropped and not squashed.
    const float kept = 1 / factor;
    Mesh& mesh = _renderer->OwnMesh();
    mesh.vertices = {{-0.5f, -0.5f, 0}, {0.5f, kept - 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, kept - 0.5f, 0}};
    mesh.uv = {{0, 0}, {1, kept}, {1, 0}, {0, kept}};
    // Both triangles wind the same way; turning one round would make it face away from the other.
    mesh.triangles = {0, 1, 2, 1, 0, 3};
}

void HoleWater::UseSimpleWater() {
    Material& material = *_renderer->OwnMaterial();
    material.SetShader("Board/WaterSimple");
    material.SetTexture("_Texture", Resources::Load<Texture>(OndemandConstants::TEXTURES_PATH + "simple_water"));
    material.SetTextureScale("_Texture", {3, 5});
}

void HoleWater::OnBallInTheHole(Ref<Hole> hole, Ref<Ball> ball) {
    SplashAt(ball->Object()->Position().x);
    const auto section = std::ranges::find(SECTIONS, hole->id, &Section::hole);
    // The colour is dereferenced only after `IsPainted` has said that there is one.
    if (ball->IsPainted() && section != SECTIONS.end()) {
        StartRoutine(WashPaint(section->colorProperty, PaintBucket::GetTintColor(*ball->PaintedColor())));
    }
}

void HoleWater::OnDroppableInTheHole(Ref<DroppableObject> droppable) { SplashAt(droppable->Object()->Position().x); }

void HoleWater::SplashAt(float x) {
    // The material has a single `_Point`, so a second splash would shift the ripple that is still
    // running. It is dropped instead.
    if (_playing || !IsLive()) return;
    // With bounds of -2 and 2, a ball at x = 1 ripples at 0.75 of the width.
    _renderer->OwnMaterial()->SetVector("_Point", {InverseLerp(_leftBounds, _rightBounds, x), RIPPLE_HEIGHT, 0, 0});
    StartRoutine(Ripple());
}

Routine HoleWater::Ripple() {
    _playing = true;
    co_await Tween(
        splashDuration, [this](float strength) { _renderer->OwnMaterial()->SetFloat("_Ripples", strength); }, splash);
    _playing = false;
}

// `property` is taken by value because the routine outlives the call that starts it.
Routine HoleWater::WashPaint(std::string property, Color paint) {
    const MaterialPtr material = _renderer->OwnMaterial();
    // Starts from the present colour and not from `tint`, so paint stays in the water and the next
    // painted ball blends on from it.
    const Color before = material->GetColor(property);
    co_await Tween(WASH_TIME, [&](float t) { material->SetColor(property, Lerp(before, paint, t)); });
}

}  // namespace glint
