/*
 * Picks the collision layers for computed flight afresh on each call, so the answer follows the
 * level controller's presence.
 */
#include "flight/shot/cast_masks.h"

#include "engine/physics/physics.h"
#include "play/controller/game_controller.h"

namespace glint::CastMasks {

LayerMask Flight() {
    if (GameController::instance) return GameController::instance->ballsLayerMask;
    const int balls = Layers::Named("Ball");
    // Both the ball's own layer and its sensors' layer are dropped, even where balls collide with
    // them.
    return Physics::LayersMeeting(balls).Without(balls).Without(Layers::Named("BallSensor"));
}

LayerMask FlightWithoutLooseObjects() {
    if (GameController::instance) return GameController::instance->ballsNoPhysicsObjectsLayerMask;
    return Flight().Without(Layers::Named("Loose"));
}

LayerMask Prediction() { return GameController::instance ? GameController::instance->predictionLayerMask : Flight(); }

}  // namespace glint::CastMasks
