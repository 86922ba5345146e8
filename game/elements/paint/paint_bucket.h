/// A hanging bucket that gives its colour to every ball that hits it, and swings.
#pragma once

#include "elements/base/unbreakable_object.h"

namespace glint {

class PaintBucket : public UnbreakableObject {
public:
    /// The least time between two spills.
    static constexpr float PARTICLES_WAIT_TIME = 0.5f;

    PaintColor paintColor = PaintColor::GREEN;
    Template dropParticles;
    /// The picture of the spill for each `PaintColor`.
    std::vector<SpritePtr> splashTextures;

    static void Describe(TypeBuilder<PaintBucket>& type);

    /// How that paint looks, wherever it is shown.
    static Color GetTintColor(PaintColor color);
    static Color HexToColor(int rgb) { return Color::Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }

    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    void OnFrame() override;

protected:
    virtual void PaintBall(Ref<Ball> ball);

private:
    void Spill();

    float hitWait = -INFINITY;
    /// Degrees, and degrees a frame: the swing counts frames rather than seconds.
    float angle = 0, angularVelocity = 0;
};

/// Colours the materials of an effect's particles, and of those of its children.
void TintParticles(const SceneObject& effect, Color color);

}  // namespace glint
