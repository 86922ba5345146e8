/*
 * Checks circle casts and overlaps, and the splitting of outlines into convex pieces. Casts are
 * compared with results worked out by hand, then tried at random against a concave brick, from
 * inside other shapes, and right after a collider has changed. The physics tests build their own
 * objects and query them at once, without running any frames.
 */
#include <random>

#include "engine/physics/convex_pieces.h"
#include "engine/physics/physics.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

using CastTest = EngineTest;

/// A quarter ring of twelve points, like a brick bent along a curve.
std::vector<Vec2> BentBrick() {
    std::vector<Vec2> points;
    // The outer arc runs forwards and the inner one back, so the outline goes once around the
    // brick without crossing itself.
    for (int i = 0; i < 6; ++i) points.push_back(Direction(18.f * i) * 1.5f);
    for (int i = 5; i >= 0; --i) points.push_back(Direction(18.f * i) * 1.2f);
    return points;
}

TEST_F(CastTest, AgreesWithClosedForms) {
    struct Case {
        const char* object;
        Vec2 origin, direction, centroid, normal;
    };
    const float root = std::sqrt(0.5f);
    // In the first case the circle of radius 1.5 and the cast one of 0.5 touch at a centre
    // distance of 2. At height 1.2 that gives x = -1.6, since 1.6 and 1.2 make 2 by Pythagoras.
    // The third meets the corner (1, 1) the same way: 0.3 to the side and 0.4 above make 0.5.
    const Case cases[] = {
        {R"({"scale": 3, "components": {"CircleCollider": {}}})", {-4, 1.2f}, {7, 0}, {-1.6f, 1.2f}, {-0.8f, 0.6f}},
        {R"({"components": {"BoxCollider": {"size": 2, "offset": [0, 1]}}})", {-2, 4.5f}, {1, -1}, {0, 2.5f}, {0, 1}},
        {R"({"components": {"BoxCollider": {"size": 2}}})", {1.3f, 4}, {0, -1}, {1.3f, 1.4f}, {0.6f, 0.8f}},
        {R"({"rotation": 45, "scale": [-1, 1], "components": {"BoxCollider": {}}})",
         {3, 3},
         {-1, -1},
         {root, root},
         {root, root}},
        {R"({"components": {"EdgeCollider": {"points": [[-1, 0], [1, 0]]}}})", {0, -3}, {0, 1}, {0, -0.5f}, {0, -1}},
        {R"({"components": {"EdgeCollider": {"points": [[-1, 0], [1, 0]]}}})", {4, 0}, {-1, 0}, {1.5f, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // Puts the name right after the opening brace of the case's JSON.
        const Ref<SceneObject> object = Build(std::string(c.object).insert(1, R"("name": "Target",)"));
        const CastHit hit = Physics::CircleCast(c.origin, 0.5f, c.direction, 10);
        ASSERT_TRUE(hit);
        EXPECT_LT(glm::distance(hit.centroid, c.centroid), 1e-5);
        EXPECT_LT(glm::distance(hit.normal, c.normal), 1e-5);
        EXPECT_LT(glm::distance(hit.point, c.centroid - c.normal * 0.5f), 1e-5);
        // The fraction is measured against the cast's length of 10, whatever the length of the
        // direction: the first case gives 2.4 / 10 although its direction is 7 long.
        EXPECT_NEAR(hit.fraction, glm::distance(c.origin, c.centroid) / 10, 1e-5);
        // A cast that ends 0.001 before the contact must find nothing, which shows that the hit is
        // neither early nor late.
        EXPECT_FALSE(Physics::CircleCast(c.origin, 0.5f, c.direction, hit.fraction * 10 - 0.001f));
        // The next case must meet its own target alone.
        DestroyNow(object);
    }
}

TEST_F(CastTest, StopsAtAConcaveOutlineAndLeavesItFreely) {
    const auto brick = SceneObject::Create("Brick")->Add<PolygonCollider>();
    brick->SetPoints(BentBrick());
    Outline outline;
    brick->Trace(outline);
    // The seed is fixed and the numbers are taken from the generator directly, so each run makes
    // the same casts; the results of the standard distributions may differ between libraries.
    std::mt19937 random(1);
    const auto any = [&](float size) { return static_cast<float>(random() % 10000) / 10000 * size; };
    int hits = 0;
    for (int i = 0; i < 3000; ++i) {
        const Vec2 origin(any(3) - 0.7f, any(3) - 0.7f), direction = Direction(any(360));
        // Casts that start in overlap follow other rules, which the next test covers.
        if (NearestSurfacePoint(outline, origin).distance < 0.2f) continue;
        const CastHit hit = Physics::CircleCast(origin, 0.2f, direction, 2);
        // Follows the circle's path in steps of 0.02 units up to the hit, or to the end without
        // one. Coming closer than its radius would mean that the cast went through a surface.
        for (float t = 0; t < (hit ? hit.fraction : 1); t += 0.01f) {
            ASSERT_GT(NearestSurfacePoint(outline, origin + direction * 2.f * t).distance, 0.1999f);
        }
        if (!hit) continue;
        ++hits;
        ASSERT_NEAR(NearestSurfacePoint(outline, hit.centroid).distance, 0.2f, 1e-4);
        // A ball that bounces starts exactly at the contact. It may meet another part of the
        // concave outline, but not the same point again.
        const CastHit again = Physics::CircleCast(hit.centroid, 0.2f, glm::reflect(direction, hit.normal), 2);
        ASSERT_FALSE(again && glm::distance(again.point, hit.point) < 1e-3f);
    }
    // Keeps the test from passing with hardly any hits to check.
    EXPECT_GT(hits, 300);
}

TEST_F(CastTest, StartingInOverlap) {
    const auto peg = Build(R"({"name": "Peg", "components": {"CircleCollider": {}}})")->Get<Collider>();
    // The peg's radius of 0.5 and the circle's 0.2 touch at 0.7, so a start at 0.6 overlaps.
    // Moving outwards is free; moving inwards is a hit at fraction 0 with the centre pushed out to
    // 0.7.
    EXPECT_FALSE(Physics::CircleCast({0, 0.6f}, 0.2f, {1, 0.1f}, 1));
    const CastHit inward = Physics::CircleCast({0, 0.6f}, 0.2f, {1, -0.1f}, 1);
    EXPECT_EQ(inward.fraction, 0);
    EXPECT_NEAR(inward.centroid.y, 0.7f, 1e-6);
    // Without a direction or a length, the cast still reports what it overlaps.
    EXPECT_EQ(Physics::CircleCast({0, 0.6f}, 0.2f, {0, 0}, 0).collider, peg);
    EXPECT_FALSE(Physics::CircleCast({0, 0.71f}, 0.2f, {0, -1}, 0));

    const auto wind =
        Build(R"({"name": "Wind", "components": {"BoxCollider": {"size": 8, "trigger": true}}})")->Get<Collider>();
    // Inside a trigger there is no surface to report, so the hit lies at the start itself.
    const CastHit inside = Physics::CircleCast({3, 0}, 0.2f, {1, 0}, 5);
    EXPECT_EQ(inside.collider, wind);
    EXPECT_EQ(inside.point, Vec2(3, 0));
    EXPECT_EQ(inside.centroid, Vec2(3, 0));
    // A solid collider further along the path is preferred to the trigger around the start. From
    // outside, the trigger's edge at x = 4 is simply met first.
    EXPECT_EQ(Physics::CircleCast({3, 0}, 0.2f, {-1, 0}, 5).collider, peg);
    EXPECT_EQ(Physics::CircleCast({5, 0}, 0.2f, {-1, 0}, 5).collider, wind);
    EXPECT_EQ(Physics::OverlapCircle({0, 0.6f}, 0.2f), (std::vector{peg, wind}));
}

TEST_F(CastTest, SeesEveryChangeAtOnce) {
    const auto group =
        Build(R"({"name": "Group", "children": [{"name": "Peg", "components": {"CircleCollider": {}}}]})");
    const auto peg = group->GetInChildren<CircleCollider>();
    // Casts down along x = 5 and sees the Default layer alone. With the group at x = 4 the peg
    // needs a radius of more than 0.9 to be reached, so 0.5 misses and 1 hits.
    const auto hit = [] { return bool(Physics::CircleCast({5, 3}, 0.1f, {0, -1}, 6, LayerMask::Of({"Default"}))); };
    EXPECT_FALSE(hit());
    group->SetPosition2D({4, 0});
    EXPECT_FALSE(hit());
    peg->SetRadius(1);
    EXPECT_TRUE(hit());
    group->SetLocalScale(0);
    EXPECT_FALSE(hit());
    group->SetLocalScale(1);
    EXPECT_TRUE(hit());
    peg->SetEnabled(false);
    EXPECT_FALSE(hit());
    // The bounds can still be asked for while the collider is disabled.
    EXPECT_EQ(peg->WorldBounds().max, Vec3(5, 1, 0));
    peg->SetEnabled(true);
    EXPECT_TRUE(hit());
    peg->Object()->SetLayer(Layers::Named("Ball"));
    EXPECT_FALSE(hit());
}

TEST(ConvexPiecesTest, CoverTheOutlineExactly) {
    std::vector<Vec2> disc;
    for (int i = 0; i < 20; ++i) disc.push_back(Direction(18.f * i));
    // The extra points along the straight sides make corners that do not turn at all, which the
    // splitting has to cope with.
    const std::vector<Vec2> straightBrick{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}};
    const std::vector<Vec2> heart{{0, -1}, {1, 0.4f}, {0.5f, 1}, {0, 0.4f}, {-0.5f, 1}, {-1, 0.4f}};
    for (const auto& polygon : {BentBrick(), disc, straightBrick, heart}) {
        float area = 0;
        const auto pieces = ConvexPieces(polygon, 8);
        for (const auto& piece : pieces) {
            const size_t n = piece.size();
            EXPECT_LE(n, 8u);
            for (size_t i = 0; i < n; ++i) {
                // Three corners in a row must not turn right. The small tolerance allows for
                // points on one line.
                EXPECT_GE(Cross(piece[(i + 1) % n] - piece[i], piece[(i + 2) % n] - piece[i]), -1e-6f);
            }
            area += SignedArea(piece);
        }
        // The areas must add up to the whole, so a piece that is missing or counted twice would
        // show.
        EXPECT_NEAR(area, SignedArea(polygon), 1e-4);
        // Limits how finely an outline may be cut: the bent brick's twelve points allow at most
        // six pieces.
        EXPECT_LE(pieces.size(), polygon.size() / 2);
    }
}

}  // namespace
}  // namespace glint
