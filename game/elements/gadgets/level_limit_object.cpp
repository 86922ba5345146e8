/*
 * Each side wall records its x in a service of the world as it starts, giving the static accessors
 * one shared pair of bounds. A hit on any limit first gets the base class's handling, then plays
 * the boundary sound, panned by the point of contact, and may spawn a particle effect turned to
 * suit that side.
 */
#include "elements/gadgets/level_limit_object.h"

#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {

namespace {

constexpr float SOFTEST_VOLUME = 0.4f;

struct Walls {
    float left = 0, right = 0;
};

}  // namespace

void LevelLimitObject::Describe(TypeBuilder<LevelLimitObject>& type) {
    type.Extends<UnbreakableObject>()
        .Field("limit", &LevelLimitObject::limit)
        .Field("hitParticles", &LevelLimitObject::hitParticles);
}

float& LevelLimitObject::xMin() { return World::Service<Walls>().left; }
float& LevelLimitObject::xMax() { return World::Service<Walls>().right; }

void LevelLimitObject::OnStart() {
    UnbreakableObject::OnStart();
    // Read once, at the start: a wall that moves later leaves the old bound in place. The ceiling
    // writes neither bound.
    if (limit == Limit::leftWall) xMin() = Object()->Position().x;
    if (limit == Limit::rightWall) xMax() = Object()->Position().x;
}

void LevelLimitObject::Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) {
    UnbreakableObject::Hit(ball, contactPoint, incomingVelocity, hitPower);
    Board::PlaySound(&GameSounds::boundary, Board::ImpactVolume(incomingVelocity, SOFTEST_VOLUME),
                     Board::PanAt(contactPoint.x));
    if (hitParticles) ShowHit(contactPoint);
}

void LevelLimitObject::ShowHit(Vec2 contactPoint) const {
    const Ref<SceneObject> effect = Instantiate(hitParticles, Vec3(contactPoint, 0));
    if (limit == Limit::leftWall) return;
    const bool ceiling = limit == Limit::ceil;
    // The particles' own rotation is set along with the object's. The right wall's half turn about
    // y makes an effect that points right point left.
    effect->Get<ParticleSystem>()->rotation = ceiling ? 90.f : 180.f;
    effect->SetRotation(ceiling ? Euler(0, 0, -90) : Euler(0, 180, 0));
}

GLINT_COMPONENT(LevelLimitObject);

}  // namespace glint
