/// Works out where a shot will go by the rules of computed flight. The board is read and never changed.
#pragma once

#include <span>

#include "flight/shot/physics_simulation.h"
#include "flight/shot/trajectory_data.h"

namespace glint {

/// At least one of `steps` and `maxPoints` must be a limit, or a ball at rest would be followed for ever.
struct TrajectoryQuery {
    Projectile ball;
    Vec2 origin, initialVelocity;
    /// The counted contact at which it ends; 0 or less for no limit.
    int steps = -1;
    /// Negative for no limit; 0 ends it at the first contact.
    int maxPoints = -1;
    bool lineInfo = false;
    /// The counted contacts over which the line is drawn; 0 or less for `steps`.
    int drawingSteps = -1;
    /// Elements whose near misses are of interest.
    std::span<const Ref<CollisionableObject>> checkIfClose = {};
    std::optional<PaintColor> paintedColor = std::nullopt;
    float timeStep = -1;
};

/// What a flying ball would remember of its last contacts.
struct ContactMemory {
    Ref<CollisionableObject> previousCurvedObject;
    /// The element whose trigger it has entered and not yet left.
    Ref<CollisionableObject> trigger;
};

namespace TrajectoryPredictor {

TrajectoryData GetTrajectoryData(const TrajectoryQuery& query);
/// Without the aim line.
TrajectoryData GetTrajectory(TrajectoryQuery query);

/// Finishes a step after a bounce, keeping `memory` up to date. True when it runs into something that
/// ends a prediction.
bool CalculateFinalPositionRecursively(const Projectile& ball, const StepRemainder& rest, ContactMemory& memory,
                                       StepResult& result);

}  // namespace TrajectoryPredictor
}  // namespace glint
