/// A blank tile that takes the colour of the painted balls that hit it. Undo leaves the paint on.
#pragma once

#include "elements/base/unbreakable_object.h"

namespace glint {

class PaintSplash;

class CanvasObject final : public NoScoreUnbreakableObject {
public:
    /// From the root of a ball's speed to the power of its splash.
    static constexpr float POWER_FACTOR = 0.4f;

    /// Carries a `PaintSplash`.
    Template splashObject;
    /// Flies from a newly coloured tile to that colour's counter.
    Template paintTrailParticles;
    /// Shows one of `marks`, which has one for each `PaintColor`, so that colours can be told apart by shape too.
    Ref<SpriteRenderer> mark;
    std::vector<SpritePtr> marks;

    static void Describe(TypeBuilder<CanvasObject>& type);

    /// Marks every vertex as belonging to the tile of that id. The first form changes the mesh that it is given.
    static MeshPtr GenerateMaskableMesh(MeshPtr mesh, int id);
    static MeshPtr GenerateMaskableMesh(const SpritePtr& sprite, int id);

    bool IsPainted() const { return _paint.has_value(); }
    PaintColor PaintedColor() const { return _paint.value_or(PaintColor::GREEN); }

    /// Nothing for a ball without paint.
    void Paint(Ref<Ball> ball, Vec2 contactPoint, Vec2 collisionNormal);
    /// For fire, which passes through the tile.
    void Paint(PaintColor newColor);

    void Bounce(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity, Vec2 contactPoint,
                bool& recalculatePrediction) override;
    void OnFlameDrop(std::optional<PaintColor> paint) override;
    void OnStart() override;

private:
    void DrawAsMesh();
    void TakeColor(PaintColor color, Ref<Ball> ball);
    void SendTrailToCounter() const;
    Vec3 SplashPlace(Vec2 contactPoint, Vec2 collisionNormal) const;
    void ReplaceSplash(const Vec3& place, float power);
    void Spray(const Template& effect, Vec2 contactPoint) const;

    int id = 0;
    std::optional<PaintColor> _paint;
    Ref<PaintSplash> currentSplash;
};

}  // namespace glint
