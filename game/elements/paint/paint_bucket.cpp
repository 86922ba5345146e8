/*
 * A bucket reacts to a hit in two separate ways. Every ball that hits it is painted, while the
 * swing and the spill need a fast enough hit and a pause since the last one. Hit only changes the
 * angular velocity; OnFrame carries the swing on and lets it die away. The tint and the particle
 * colouring are shared with the canvas tiles.
 */
#include "elements/paint/paint_bucket.h"

#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"

namespace glint {

namespace {

// Both apply once a frame, so the swing's pace depends on the frame rate.
constexpr float SWING_STIFFNESS = 8, SWING_DAMPING = 0.9f;
/// From a ball's sideways speed to degrees a frame.
constexpr float SWING_PER_SPEED = 0.3f;
constexpr float MIN_SPILL_SPEED = 0.1f;

void TintOwnParticles(const SceneObject& object, Color color) {
    if (const Ref<ParticleSystem> particles = object.Get<ParticleSystem>()) particles->block.SetColor("_Color", color);
}

}  // namespace

// Reaches the effect and its direct children, not deeper levels. Objects without particles are
// passed over.
void TintParticles(const SceneObject& effect, Color color) {
    TintOwnParticles(effect, color);
    for (const Ref<SceneObject>& child : effect.Children()) TintOwnParticles(*child, color);
}

void PaintBucket::Describe(TypeBuilder<PaintBucket>& type) {
    type.Extends<UnbreakableObject>()
        .Field("paintColor", &PaintBucket::paintColor)
        .Field("dropParticles", &PaintBucket::dropParticles)
        .Field("splashTextures", &PaintBucket::splashTextures);
}

Color PaintBucket::GetTintColor(PaintColor color) {
    switch (color) {
        case PaintColor::GREEN: return Color::Bytes(0, 194, 82);
        case PaintColor::RED: return Color::Bytes(235, 35, 78);
        case PaintColor::PURPLE: return Color::Bytes(91, 52, 252);
        case PaintColor::YELLOW: return Color::Bytes(244, 200, 0);
    }
    // Reached only by a value outside the four colours.
    return Color::Black();
}

void PaintBucket::OnFrame() {
    UnbreakableObject::OnFrame();
    // The pull back grows with the sine of the angle. From rest at 30 degrees, the velocity
    // becomes (0 - 8 * 0.5) * 0.9 = -3.6, and the angle 26.4.
    angularVelocity = (angularVelocity - SWING_STIFFNESS * std::sin(Radians(angle))) * SWING_DAMPING;
    angle += angularVelocity;
    Object()->SetLocalEuler({0, 0, angle});
}

void PaintBucket::Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) {
    UnbreakableObject::Hit(ball, contactPoint, incomingVelocity, hitPower);
    // hitWait begins at minus infinity, so the first fast hit is not held back by the pause.
    if (Time::Now() - hitWait > PARTICLES_WAIT_TIME && glm::length(incomingVelocity) > MIN_SPILL_SPEED) {
        hitWait = Time::Now();
        // A sideways speed of 10 adds 3 degrees a frame, in the direction of the ball's flight
        // along x.
        angularVelocity += SWING_PER_SPEED * incomingVelocity.x;
        Spill();
    }
    // Outside the condition above, so a slow or quickly repeated hit still paints. A hit may come
    // without a ball.
    if (ball) PaintBall(ball);
}

void PaintBucket::PaintBall(Ref<Ball> ball) { ball->Paint(paintColor); }

void PaintBucket::Spill() {
    if (!dropParticles) return;
    const Ref<SceneObject> drops = Instantiate(dropParticles, Object());
    TintParticles(*drops, GetTintColor(paintColor));
    const auto index = static_cast<std::size_t>(paintColor);
    // A colour without a picture in the list keeps the effect's own sprite.
    if (index < splashTextures.size()) drops->Get<ParticleSystem>()->sprite = splashTextures[index];
}

GLINT_COMPONENT(PaintBucket);

}  // namespace glint
