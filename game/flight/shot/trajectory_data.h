/// The outcome of a predicted shot.
#pragma once

#include <map>
#include <vector>

#include "core/kinds.h"
#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace glint {

class CollisionableObject;

/// The aim line, in one segment for each stretch between counted bounces.
struct TrajectoryLineData {
    /// A point's z is its step number along the whole path.
    std::vector<std::vector<Vec3>> linePoints;
    std::vector<float> lineLength;
    std::vector<int> lineVertexCount;
    /// The ball's centre where the drawn line ends.
    Vec2 indicatorPosition;
};

struct TrajectoryData {
    /// For each tile, the last point of `trajectory` before it is painted.
    using TileIndices = std::map<Ref<CollisionableObject>, int>;

    /// The ball's centre at each step.
    std::vector<Vec3> trajectory;
    /// The live goals that it touches, in order.
    std::vector<Ref<CollisionableObject>> goalsCollided;
    /// The watched elements that it only comes near.
    std::vector<Ref<CollisionableObject>> objectsCloseButNotCollided;
    /// The latest to join either list, and the point of `trajectory` from which it is reached.
    Ref<CollisionableObject> lastGoalInTrajectory;
    int lastGoalPositionIndex = -1;
    std::map<PaintColor, TileIndices> paintedTiles{
        {PaintColor::GREEN, {}}, {PaintColor::RED, {}}, {PaintColor::PURPLE, {}}, {PaintColor::YELLOW, {}}};
    /// Empty unless it was asked for.
    TrajectoryLineData lineData;
};

}  // namespace glint
