/*
 * Spawns contact effects through the board, either turned at random or bent to the shape of a
 * brick.
 */
#include "elements/effects/contact_effects.h"

#include "elements/base/collisionable_object.h"
#include "elements/board.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "flight/balls/ball.h"
#include "flight/curves/spline_utils.h"

namespace glint {

void ShowBallSparks(const Ball& ball, Vec2 contactPoint) {
    // The angle comes from the cosmetic random source, not from Random::Gameplay, which picks
    // tiles for creatures.
    Board::Spawn(ball.bouncingParticle, {contactPoint, 0}, Euler(0, 0, Random::Cosmetic().Range(0.f, 360.f)));
}

void ShowShapedEffect(const Template& effect, const CollisionableObject& element, float spread) {
    const Ref<SceneObject> shown = Board::Spawn(effect, element.Object()->Position());
    // Elements that are not bricks keep the effect in its own shape.
    if (!shown || !element.IsBrick()) return;
    SplineUtils::BendParticles(shown, element.renderer().As<MeshRenderer>(), spread, element.Object()->Rotation());
}

}  // namespace glint
