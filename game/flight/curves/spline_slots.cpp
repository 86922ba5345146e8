// Where the elements of a spline lie.
#include "elements/game_element.h"
#include "flight/curves/spline_utils.h"

namespace glint::SplineUtils {

// Follows the line from the piece through `position` to the curve and compares both with the
// normal there. Multiplying the signs makes the normal's own direction irrelevant: if `outward`
// and the piece's up both point against it, -1 times -1 still gives 1.
int GetSide(Vec2 position, const SplinePoint& curvePoint) {
    if (!curvePoint.bezier || !curvePoint.piece) return 0;
    const SceneObject& piece = *curvePoint.piece.As<Component>()->Object();
    const IntersectionData crossing = IntersectionWithLine(*curvePoint.bezier, position, position - piece.Position2D());
    const Vec2 normal = crossing.curve->GetNormalVectorAt(crossing.parameter);
    const Vec2 outward = position - crossing.curve->GetPoint(crossing.parameter);
    return static_cast<int>(Sign(glm::dot(normal, outward)) * Sign(glm::dot(normal, Vec2(piece.Up()))));
}

int GetIndexFromPosition(Ref<Spline> spline, Vec2 position) {
    if (!spline) return 0;
    int nearest = 0;
    float leastDistance = INFINITY;
    for (const SplinePoint& slot : spline->piecePoints) {
        const float distance = glm::distance(Vec2(spline->PositionAtDistancePrecise(slot.distance)), position);
        // Of slots equally far away, the first one stays.
        if (distance >= leastDistance) continue;
        leastDistance = distance;
        nearest = slot.index;
    }
    return nearest;
}

std::vector<SplinePoint> CalculatePiecePositions(SplineBase& spline, GameElement piece, float gap, bool scaling) {
    return CalculatePiecePositions(spline, GameElementsPrefabUtility::EnumToWidth(piece), gap, scaling);
}

// `distance` is the centre of the next slot, measured from the start of the spline. Without
// scaling it runs on across the joints: at a pitch of 2.5 and sections of 6, the centres are 1.25,
// 3.75 and then 6.25, on the second section.
std::vector<SplinePoint> CalculatePiecePositions(SplineBase& spline, float width, float gap, bool scaling) {
    // The loop below advances by this sum, so 0 or less would never end it. The negated form
    // refuses NaN too.
    if (!(width + gap > 0)) throw std::invalid_argument("the slots of a spline must advance along it");
    std::vector<SplinePoint> slots;
    float start = 0, distance = (width + gap) / 2, stretch = 1;
    for (BezierCurve& section : spline.bezierCurves) {
        const float length = static_cast<float>(section.CalculateLength());
        if (scaling) {
            // For a first section of 11, width 2 and gap 0.5, 4.4 rounds to 4 slots, each 11 / 4 -
            // 0.5 = 2.25 wide, with a stretch of 1.125. A section too short for half a slot would
            // round to 0, so at least one is placed.
            const float fitted = length / std::max(RoundToInt(length / (width + gap)), 1) - gap;
            stretch = fitted / width;
            width = fitted;
            distance = start + (width + gap) / 2;
        }
        for (; distance - start < length; distance += width + gap) {
            const auto [bezier, parameter] = spline.GetParamAtDistancePrecise(distance);
            const float angle = Heading(bezier->GetTangentVectorAt(parameter));
            slots.push_back({static_cast<int>(slots.size()), bezier, angle, stretch, distance});
        }
        start += length;
    }
    return slots;
}

}  // namespace glint::SplineUtils
