/*
 * A splash is drawn on a copy of its tile's mesh, so paint stays within the tile's outline. The
 * tile first sets the power, colour and id; OnStart then chooses the blot and starts Grow, which
 * enlarges the object and calls Project at each step. Project cancels that scale for the vertices,
 * so only the blot spreads. Fade ends by destroying the object.
 */
#include "elements/paint/paint_splash.h"

#include "elements/paint/canvas_object.h"
#include "elements/paint/paint_bucket.h"
#include "engine/animation/tween.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/type_builder.h"

namespace glint {

void PaintSplash::Describe(TypeBuilder<PaintSplash>& type) {
    type.Field("minSizeFactor", &PaintSplash::minSizeFactor)
        .Field("slowThreshold", &PaintSplash::slowThreshold)
        .Field("slowGrowthDurationFactor", &PaintSplash::slowGrowthDurationFactor)
        .Field("fastGrowthDurationFactor", &PaintSplash::fastGrowthDurationFactor)
        .Field("maxDuration", &PaintSplash::maxDuration)
        .Required("sprite", &PaintSplash::sprite)
        .Required("slowSprite", &PaintSplash::slowSprite);
}

// Needs the splash to be below its CanvasObject already, and that tile to have a mesh renderer.
void PaintSplash::SetId(int id) {
    _tile = Object()->GetInParents<CanvasObject>()->renderer().As<MeshRenderer>();
    const Ref<MeshRenderer> blot = Get<MeshRenderer>();
    // Cloned, because both GenerateMaskableMesh and Project write into the mesh, and Project needs
    // the tile's own vertices unchanged as its source.
    blot->mesh = CanvasObject::GenerateMaskableMesh(_tile->mesh->Clone(), id);
    blot->block.SetTexture("_MainTex", _tile->block.GetTexture("_MainTex"));
    blot->sortingLayer = _tile->sortingLayer;
    blot->sortingOrder = _tile->sortingOrder + 1;
    // Kept hidden until OnStart has set the blot's texture.
    blot->SetEnabled(false);
}

void PaintSplash::SetColor(PaintColor color) {
    _color = PaintBucket::GetTintColor(color);
    Get<MeshRenderer>()->block.SetColor("_Color", _color);
}

void PaintSplash::OnStart() {
    const bool fast = power > slowThreshold;
    Get<MeshRenderer>()->block.SetTexture("_Blot", fast ? sprite : slowSprite);
    Get<MeshRenderer>()->SetEnabled(true);
    // Recorded before Grow starts, which overwrites the object's scale.
    _scale = Object()->LocalScale();
    const float factor = fast ? fastGrowthDurationFactor : slowGrowthDurationFactor;
    // Stronger splashes grow faster: a factor of 0.4 and a power of 0.8 take 0.5 seconds. A power
    // of zero takes the longest time instead of dividing by it.
    StartRoutine(Grow(power > 0 ? std::min(factor / power, maxDuration) : maxDuration));
}

Routine PaintSplash::Grow(float duration) {
    co_await Tween(duration, [this](float t) {
        // A weak splash still reaches the minimum size: a power of 0.2 with a minSizeFactor of 0.5
        // grows to half of the starting scale.
        Object()->SetLocalScale(_scale * std::max(power, minSizeFactor) * t);
        Project();
    });
}

Routine PaintSplash::Fade(float duration) {
    co_await Tween(duration,
                   [this](float t) { Get<MeshRenderer>()->block.SetColor("_Color", _color.WithAlpha(1 - t)); });
    Destroy(Object());
}

/// Keeps the copy on the tile as this object grows. The blot's coordinates go in the tangents' spare half.
void PaintSplash::Project() const {
    Mesh& copy = *Get<MeshRenderer>()->mesh;
    for (std::size_t i = 0; i < copy.vertices.size(); ++i) {
        // Going through the world into this object's space undoes its growth. At scale 2, a vertex
        // 1 unit from the centre becomes 0.5 here, and is drawn where it was.
        const Vec2 local = Object()->ToLocal(_tile->Object()->ToWorld(_tile->mesh->vertices[i]));
        copy.vertices[i] = Vec3(local, 0);
        // Adding a half puts the splash's centre at the blot's middle: local 0 reads the blot at
        // 0.5, and local 0.5 at its edge, 1.
        copy.tangents[i] = Vec4(1, 0, local + 0.5f);
    }
}

GLINT_COMPONENT(PaintSplash);

}  // namespace glint
