/*
 * Checks the spline maths on two shapes whose answers can be worked out by hand, a unit ring and a
 * straight line, each made of several Bezier sections. Lengths, slots and crossings are followed
 * over the borders between sections.
 */
#include <gmock/gmock.h>

#include "flight/curves/spline_utils.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

using ::testing::FloatNear;
using ::testing::Pointwise;

class CurvesTest : public EngineTest {
protected:
    /// A ring of radius 1 about (2, 3), anticlockwise from its rightmost point.
    Ref<Spline> Ring() {
        // Handles 0.5523 long make each section nearly a quarter circle.
        return Build(R"({"name": "Ring", "position": [2, 3], "components": {"Spline": {
            "closed": true, "pieceCount": 12, "bezierCurves": [
                [[1, 0], [1, 0.5523], [0.5523, 1], [0, 1]], [[0, 1], [-0.5523, 1], [-1, 0.5523], [-1, 0]],
                [[-1, 0], [-1, -0.5523], [-0.5523, -1], [0, -1]], [[0, -1], [0.5523, -1], [1, -0.5523], [1, 0]]]}}})")
            ->Get<Spline>();
    }
    Ref<SplineBase> Straight() {
        // The first section runs evenly, x = 3t, but the second does not: at t = 0.5 it is at
        // 6.125, not midway at 6.5. Parameter and distance therefore differ.
        return Build(R"({"name": "Line", "components": {"SplineBase": {"bezierCurves": [
            [[0, 0], [1, 0], [2, 0], [3, 0]], [[3, 0], [4, 0], [8, 0], [10, 0]]]}}})")
            ->Get<SplineBase>();
    }
};

TEST_F(CurvesTest, FindsTheRootsOfFullAndDegenerateCubics) {
    // Coefficients start with the cube's. Roots are compared in order, and -1 fills the places
    // without one: x^3 - 8 gives 2, -1, -1.
    const std::pair<std::array<float, 4>, std::array<float, 3>> cases[] = {
        {{1, -6, 11, -6}, {3, 1, 2}}, {{1, 0, 0, -8}, {2, -1, -1}},     {{1, -3, 3, -1}, {1, 1, 1}},
        {{0, 1, -5, 6}, {3, 2, -1}},  {{0, 0, 4, -1}, {0.25f, -1, -1}},
    };
    for (const auto& [cubic, roots] : cases)
        EXPECT_THAT(SplineUtils::CubicRoots(cubic), Pointwise(FloatNear(1e-4f), roots));
}

TEST_F(CurvesTest, DistancesHoldAcrossSectionBorders) {
    const Ref<Spline> ring = Ring();
    EXPECT_NEAR(ring->Length(), 2 * PI, 0.005f);
    for (float distance = 0; distance < 6.28f; distance += 0.013f) {
        // On radius 1 the distance is the angle in radians, so 1.57 lies a quarter turn on, near
        // (2, 4).
        const Vec3 expected(Vec2(2, 3) + Direction(Degrees(distance)), 0);
        ASSERT_LT(glm::distance(ring->PositionAtDistance(distance), expected), 0.004f) << distance;
        ASSERT_LT(glm::distance(ring->PositionAtDistancePrecise(distance), expected), 0.004f) << distance;
    }
    // A ball of radius 0.2 inside bricks 0.3 high runs on a circle of radius 0.65.
    EXPECT_NEAR(ring->CalculateDistanceAtRadius(0.2f, 199), 2 * PI * 0.65f, 0.01f);
    EXPECT_EQ(ring->piecePoints.front().Previous(), &ring->piecePoints.back());
}

TEST_F(CurvesTest, SlotsIgnoreSectionBorders) {
    std::vector<float> centres;
    for (const SplinePoint& slot : SplineUtils::CalculatePiecePositions(*Straight(), 1.f, 0.5f, false)) {
        centres.push_back(slot.distance);
    }
    // Centres lie 1 + 0.5 apart. The length of 10 holds 6.67 such steps, and a seventh slot is
    // still given.
    EXPECT_THAT(centres, Pointwise(FloatNear(1e-4f), {0.75f, 2.25f, 3.75f, 5.25f, 6.75f, 8.25f, 9.75f}));
}

TEST_F(CurvesTest, ACrossingIsFoundOnAStraightSectionAndOnItsNeighbour) {
    const Ref<SplineBase> line = Straight();
    const IntersectionData crossing = SplineUtils::IntersectionWithLine(line->bezierCurves[0], {7, 2}, {0, -1});
    // The search is handed section 0, which ends at x = 3, and has to go on to its neighbour.
    EXPECT_EQ(crossing.curve, &line->bezierCurves[1]);
    EXPECT_LT(glm::distance(crossing.point, Vec2(7, 0)), 1e-3f);
    EXPECT_NEAR(SplineUtils::IntersectionParamWithLine(line->bezierCurves[0], {1.5f, 2}, {0, -1}), 0.5f, 1e-5f);
    EXPECT_EQ(SplineUtils::IntersectionPointWithLine(line->bezierCurves[0], {1, 2}, {1, 0}), IntersectionData::NOWHERE);
}

}  // namespace
}  // namespace glint
