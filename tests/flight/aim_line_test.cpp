// The promise that the game rests on: the ball goes where the line said.
#include <ranges>

#include "flight/shot/cast_masks.h"
#include "flight/shot/trajectory_predictor.h"
#include "tests/flight/flight_test.h"

namespace glint {
namespace {

const char* const PEGS = R"({"put": "stone", "at": [0, 9], "grid": [9, 5], "spacing": 1.15, "stagger": true})";
const char* const CURVES = R"(
    {"bricks": "stone", "at": [0, 10.5], "arc": {"radius": 4, "from": 160, "to": 380}},
    {"bricks": "stone", "curve": [[0.9, 12.4], [1.3, 10.5], [0.4, 9.2], [-1.2, 8.9]]},
    {"bricks": "stone", "at": [-2.2, 11], "wave": {"width": 2.4, "height": 0.4, "waves": 1}})";

class AimLineTest : public FlightTest {
protected:
    TrajectoryData Predict(Vec2 from, Vec2 velocity, int bounces) {
        return TrajectoryPredictor::GetTrajectoryData({.ball = {.layerMask = CastMasks::Prediction()},
                                                       .origin = from,
                                                       .initialVelocity = velocity,
                                                       .steps = bounces,
                                                       .maxPoints = 500,
                                                       .lineInfo = true});
    }

    /// Fires a ball and holds it to its prediction. False when it went to the engine before the line ended.
    bool Follows(Vec2 from, Vec2 velocity, int bounces) {
        const std::vector<Vec3> promised = Predict(from, velocity, bounces).trajectory;
        Throw("normal", from, velocity, bounces)->Object()->SetParent(cannon->pool->spawnPoint);
        float miss = 0;
        std::size_t point = 0;
        for (; point < promised.size() && ball->simulated; ++point, RunStep()) {
            miss = std::max(miss, glm::distance(ball->Object()->Position(), promised[point]));
        }
        EXPECT_LT(miss, 1e-4f);
        const bool toTheEnd = point == promised.size();
        EXPECT_TRUE(toTheEnd) << "it left its computed path at point " << point << " of " << promised.size();
        if (ball) DestroyNow(ball->Object());
        return toTheEnd;
    }

    /// Fires a ball as `Follows` does, and slows time to a twentieth after `normalSteps`, as the close-up of a deciding
    /// shot does. Gives the farthest that the ball strayed from the line drawn at full speed, up to the line's last
    /// step.
    float MissInSlowMotion(Vec2 from, Vec2 velocity, int bounces, int normalSteps) {
        const float normalStep = Time::PhysicsStep();
        const TrajectoryData data = Predict(from, velocity, bounces);
        std::vector<Vec2> line;
        for (const std::vector<Vec3>& segment : data.lineData.linePoints) {
            for (const Vec3& point : segment) line.emplace_back(point);
        }
        Throw("normal", from, velocity, bounces)->Object()->SetParent(cannon->pool->spawnPoint);
        for (int step = 0; step < normalSteps; ++step) RunStep();
        SetPhysicsStep(normalStep / SLOWER);
        float miss = 0;
        std::size_t along = normalSteps;
        const int slowSteps = (static_cast<int>(data.trajectory.size()) - normalSteps - 2) * SLOWER;
        for (int step = 0; step < slowSteps && ball && ball->simulated; ++step, RunStep()) {
            miss = std::max(miss, DistanceAlong(line, ball->Object()->Position2D(), along));
        }
        SetPhysicsStep(normalStep);
        if (ball) DestroyNow(ball->Object());
        return miss;
    }

    /// From the line, looking a few points about where the ball was last found on it.
    static float DistanceAlong(const std::vector<Vec2>& line, Vec2 point, std::size_t& along) {
        float nearest = INFINITY;
        const std::size_t from = along - std::min<std::size_t>(along, 2);
        for (std::size_t i = from; i + 1 < line.size() && i < along + 4; ++i) {
            const Vec2 a = line[i], ab = line[i + 1] - a;
            const float share =
                glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(point - a, ab) / glm::dot(ab, ab), 0.f, 1.f) : 0;
            const float distance = glm::distance(point, a + ab * share);
            if (distance >= nearest) continue;
            nearest = distance;
            along = i;
        }
        return std::isfinite(nearest) ? nearest : 0;
    }

    /// As the level controller changes it.
    static void SetPhysicsStep(float step) {
        const float previous = Time::PhysicsStep();
        Time::SetPhysicsStep(step);
        Messenger::Broadcast(events::FixedDeltaTimeUpdated, previous, step);
    }

    /// Throws a ball that flies `slower` times slower than `step`, the pace it was aimed at, until it leaves computed
    /// flight; whether one of its bounces met `mark`.
    bool SlowBallMeets(Vec2 from, Vec2 velocity, float step, float slower, Vec2 mark) {
        SetPhysicsStep(step);
        Throw("normal", from, velocity, 3);
        SetPhysicsStep(step / slower);
        std::vector<Vec2> bounces;
        for (int i = 0; i < static_cast<int>(400 * slower) && ball && !ball->IsGone() && ball->simulated; ++i) {
            RunStep();
            if (ball && !ball->IsGone()) bounces = ball->computedBounces;
        }
        if (ball) DestroyNow(ball->Object());
        SetPhysicsStep(step);
        return std::ranges::any_of(bounces, [&](Vec2 bounce) { return glm::distance(bounce, mark) < 0.05f; });
    }

    static constexpr int SLOWER = 20;
    /// A line ends on the water, and a ball sinks on into the hole.
    static constexpr float WATER = 5.1f;
};

class AimSweepTest : public AimLineTest, public ::testing::WithParamInterface<std::tuple<const char*, float, int>> {};

TEST_P(AimSweepTest, TheBallFollowsItsPredictionPointForPoint) {
    const auto [board, physicsStep, bounces] = GetParam();
    Lay(board);
    Time::SetPhysicsStep(physicsStep);
    int shots = 0, followedToTheEnd = 0;
    for (float angle = -5; angle <= 185; angle += 0.5f, ++shots) {
        cannon->SetRotation(angle);
        SCOPED_TRACE(angle);
        followedToTheEnd += Follows(cannon->spawner->Position2D(), cannon->GetDrawLongData(), bounces);
    }
    EXPECT_GT(followedToTheEnd, shots * 8 / 10);
}

INSTANTIATE_TEST_SUITE_P(Boards, AimSweepTest,
                         ::testing::Combine(::testing::Values(PEGS, CURVES), ::testing::Values(0.02f, 0.023f, 0.033f),
                                            ::testing::Values(1, 3)),
                         [](const auto& sweep) {
                             return fmt::format("{}_{:.0f}ms_{}", std::get<0>(sweep.param) == PEGS ? "pegs" : "curves",
                                                std::get<1>(sweep.param) * 1000, std::get<2>(sweep.param));
                         });

// The close-up of a deciding shot runs at a twentieth of the speed, with a physics step to match; the ball must keep
// to the line that was drawn at full speed, over all three bounces of super aim.
TEST_F(AimLineTest, TheBallKeepsToItsLineInSlowMotion) {
    const char* const gadgets =
        R"({"put": "stone launcher bumper stone", "at": [0, 9.5], "grid": [9, 4], "spacing": 1.15, "stagger": true})";
    Time::SetPhysicsStep(0.023f);
    for (const char* const board : {PEGS, gadgets}) {
        Lay(board);
        int shots = 0, kept = 0;
        float worst = 0;
        for (float angle = -5; angle <= 185; angle += 1, ++shots) {
            cannon->SetRotation(angle);
            const float miss = MissInSlowMotion(cannon->spawner->Position2D(), cannon->GetDrawLongData(), 3, 12);
            kept += miss < 0.02f;
            worst = std::max(worst, miss);
        }
        EXPECT_GT(kept, shots * 95 / 100) << "the worst missed by " << worst;
    }
}

// What the ball counts in steps (how long it remembers the chain it slid along, how long it may crawl before the engine
// takes it) must last as long in the close-up's short steps as at the pace at which the shot was aimed, as on the line.
TEST_F(AimLineTest, TheBallCountsTimeAtThePaceItWasAimedAt) {
    Lay(R"({"put": "stone", "at": [0, 9]})");
    const Ref<CollisionableObject> peg = Piece<CollisionableObject>();
    for (const int slower : {1, SLOWER}) {
        SCOPED_TRACE(slower);
        Time::SetScale(1.15f);
        SetPhysicsStep(0.023f);
        // Straight down onto the peg's crown, and back up to hang at the top of its hop.
        Throw("normal", {0, 10.6f}, {0, -10}, 3);
        Time::SetScale(1.15f / slower);
        SetPhysicsStep(0.023f / slower);
        // One physics step, at whatever pace of frames the time scale gives: the ball moves at each.
        const auto slowStep = [&] {
            for (const Vec2 at = ball->lastPosition; ball->lastPosition == at;) {
                runtime->Frame(Time::PhysicsStep() / Time::Scale() / 4);
            }
        };
        int step = 0;
        while (step < 10 * slower && ball->lastVelocity.y < 0) ++step, slowStep();
        ASSERT_GT(ball->lastVelocity.y, 0) << "it never reached the peg";

        // The line forgets the chain five of its points after a hit; the ball after the same time.
        ball->previousCurvedObject = peg;
        for (int after = 1; after < 5 * slower - 1; ++after) slowStep();
        EXPECT_EQ(ball->previousCurvedObject, peg);
        slowStep();
        EXPECT_EQ(ball->previousCurvedObject, nullptr);

        bool keptItsFlight = true;
        for (; step < 45 * slower; ++step, slowStep()) keptItsFlight = keptItsFlight && ball->simulated;
        EXPECT_TRUE(keptItsFlight) << "the engine took it at the top of its hop";
        DestroyNow(ball->Object());
    }
    Time::SetScale(1);
    SetPhysicsStep(0.023f);
}

// At the pace of aiming, what a ball meets in the rest of a bounce's step is part of that bounce: neither line nor ball
// counts it. In slow motion the ball meets it a few short steps later, and must not count it either, or it runs out of
// bounces before the line's mark. Between two pegs of a row that stand closer than a ball is wide, a ball meets the
// second a moment after the first.
TEST_F(AimLineTest, InSlowMotionTheRestOfABouncesStepBelongsToThatBounce) {
    Lay(R"({"put": "stone", "curve": [[-5, 8], [-1, 8.3], [3, 9.1], [5.5, 10.4]], "spacing": 0.55})");
    const float normalStep = 0.023f;
    int shots = 0, kept = 0;
    for (const float speed : {7.f, 9.f, 11.f}) {
        for (float height = 9.4f; height < 11.4f; height += 0.02f) {
            SetPhysicsStep(normalStep);
            const Vec2 from(-5.6f, height), velocity(speed, 0);
            const TrajectoryData line = Predict(from, velocity, 3);
            const Vec2 mark = line.lineData.indicatorPosition;
            if (mark.y < WATER) continue;
            ++shots;
            kept += SlowBallMeets(from, velocity, normalStep, SLOWER, mark);
        }
    }
    SetPhysicsStep(normalStep);
    // Where the rest of a step is flown straight and the slow ball flies it along its arc, a bounce can still come out
    // a little apart, and a row of pegs makes much of that: 268 of 278 shots keep their mark, where 246 did when the
    // slow ball counted those contacts.
    EXPECT_GT(kept, shots * 94 / 100) << kept << " of " << shots;
}

// A slide along a bowl goes on in whole steps of the pace of aiming, as on the line, also in the close-up's short
// steps; and a bounce in the rest of a step advances the slide by what is left of that step. Stepped in short steps, a
// ball left the bowl at another moment, and 132 of these 153 throws kept their mark.
TEST_F(AimLineTest, InSlowMotionASlideKeepsToItsLine) {
    Lay(R"({"bricks": "stone", "at": [0, 10], "arc": {"radius": 3, "from": 180, "to": 360}},
           {"bricks": "stone", "at": [0, 13.6], "arc": {"radius": 1.2, "from": 200, "to": 340}})");
    const float normalStep = 0.023f;
    // The close-up, and paces that the time scale passes through on its way there and back (see `StepAtScale`).
    for (const float slower : {2.f, 3.f, 10.f, float(SLOWER)}) {
        SCOPED_TRACE(testing::Message() << slower << " times slower");
        int shots = 0, kept = 0;
        for (float x = -2.7f; x < 2.7f; x += 0.1f) {
            for (const float vx : {-3.f, 0.f, 3.f}) {
                SetPhysicsStep(normalStep);
                const Vec2 from(x, 12), velocity(vx, -6);
                const TrajectoryData line = Predict(from, velocity, 3);
                const Vec2 mark = line.lineData.indicatorPosition;
                if (glm::distance(mark, Vec2(line.trajectory.back())) < 1e-4f || mark.y < WATER) continue;
                ++shots;
                kept += SlowBallMeets(from, velocity, normalStep, slower, mark);
            }
        }
        SetPhysicsStep(normalStep);
        EXPECT_GT(kept, shots * 97 / 100) << kept << " of " << shots;
    }
}

TEST_F(AimLineTest, TheLineHoldsThroughBumpersAndLaunchers) {
    Lay(R"({"put": "stone launcher bumper stone launcher", "at": [0, 9.5], "grid": [10, 4], "spacing": 1.05, "stagger": true},
           {"put": "bumper_right", "at": [-5.2, 12.4], "mirror": "x"}, {"put": "branch", "at": [-5.9, 6.6]})");
    Time::SetPhysicsStep(0.023f);
    for (float angle = -5; angle <= 185; angle += 0.25f) {
        cannon->SetRotation(angle);
        SCOPED_TRACE(angle);
        Follows(cannon->spawner->Position2D(), cannon->GetDrawLongData(), 3);
    }
}

// What a launcher sends on meets, in the rest of that step, a second launcher and the wall beneath it: the line
// bounces off the wall where the ball does.
TEST_F(AimLineTest, TheLineGoesOnFromALauncherAsTheBallDoes) {
    // With the height of the higher launcher.
    const std::pair<const char*, float> boards[] = {
        {R"({"put": "launcher", "at": [0, 9], "angle": 180})", 9},
        {R"({"put": "launcher", "at": [0, 9.55], "angle": 180}, {"put": "launcher", "at": [0, 9], "angle": 180})",
         9.55f},
    };
    // The wall's top and the ball's radius, and where its centre first touches the higher launcher.
    const float wallStop = 8.45f + 0.15f + 0.192f;
    const float normalStep = Time::PhysicsStep();
    for (const auto& [board, higher] : boards) {
        Lay(std::string(board) + R"(, {"bricks": "stone*8", "line": [[-2.4, 8.45], [2.4, 8.45]]})");
        const float meets = higher + 0.26f + 0.192f;
        for (const float physicsStep : {0.023f, 0.033f}) {
            Time::SetPhysicsStep(physicsStep);
            for (const float speed : {4.f, 10.f, 16.f, 22.f}) {
                for (const float lead : {0.f, 0.25f, 0.5f, 0.75f}) {
                    SCOPED_TRACE(fmt::format("{} at a step of {} s, at {} u/s, {} of a step ahead", board, physicsStep,
                                             speed, lead));
                    const Vec2 from{0, meets + 0.01f + speed * physicsStep * lead}, velocity{0, -speed};
                    const std::vector<Vec3> line = Predict(from, velocity, 3).trajectory;
                    const float lowest = std::ranges::min(line | std::views::transform(&Vec3::y));
                    EXPECT_GT(lowest, wallStop - 1e-3f) << "the line goes into the wall";
                    Follows(from, velocity, 3);
                }
            }
        }
    }
    Time::SetPhysicsStep(normalStep);
}

TEST_F(AimLineTest, TheLineEndsWhereSteamPutsTheBallOut) {
    Lay(R"({"put": "geyser", "at": [0, 8], "with": {"eternal": true}})");
    const Vec2 from{-2, 9}, velocity{6, 0};
    const TrajectoryData data = Predict(from, velocity, 3);
    ASSERT_GT(data.trajectory.size(), 2);
    for (std::size_t i = 1; i < data.trajectory.size(); ++i) {
        EXPECT_GT(data.trajectory[i].x, data.trajectory[i - 1].x) << "the line turns back at point " << i;
    }
    const float face = -0.22f - 0.192f;
    EXPECT_NEAR(data.lineData.indicatorPosition.x, face, 0.02f) << "the mark is where the steam meets the ball";
    EXPECT_GT(data.trajectory.back().x, face - 0.13f);
    Throw("normal", from, velocity, 3);
    RunFor(0.5f);
    EXPECT_EQ(CountBroadcasts("BallDied"), 1);
}

// A trigger is nothing to bounce off: the line ends, with its mark, at the mouth of an open surprise box, where the
// ball goes in and is taken.
TEST_F(AimLineTest, TheLineEndsWhereAnOpenBoxTakesTheBall) {
    const Vec2 gravity = Physics::Gravity();
    std::vector<std::pair<Vec2, Vec2>> throws;
    // Thrown so as to pass the mouth, a little above its walls, at these velocities.
    for (const float x : {-0.12f, 0.f, 0.12f}) {
        for (const Vec2& atMouth : {Vec2(1.5f, -5), Vec2(-2, -8), Vec2(0.5f, -11)}) {
            for (const float before : {0.25f, 0.6f}) {
                const Vec2 velocity = atMouth - gravity * before;
                throws.push_back({Vec2(x, 8.6f) - velocity * before - gravity * (before * before / 2), velocity});
            }
        }
    }
    // The top of the box's trigger, and the ball's radius.
    const float mouth = 8 - 0.1f + 0.15f + 0.192f;
    for (const float physicsStep : {0.023f, 0.033f}) {
        Time::SetPhysicsStep(physicsStep);
        for (const auto& [from, velocity] : throws) {
            SCOPED_TRACE(fmt::format("from ({}, {}) at ({}, {}), a step of {} s", from.x, from.y, velocity.x,
                                     velocity.y, physicsStep));
            // Open again: it closes as it takes a ball.
            Lay(R"({"put": "surprise_box", "at": [0, 8]})");
            const TrajectoryData line = Predict(from, velocity, 3);
            EXPECT_NEAR(line.lineData.indicatorPosition.y, mouth, 0.01f) << "the mark is not at the mouth";
            EXPECT_GT(line.trajectory.back().y, mouth - 0.01f) << "the line goes on into the box";
            const int died = CountBroadcasts("BallDied");
            Throw("normal", from, velocity, 3);
            float miss = 0;
            std::size_t point = 0;
            for (; point < line.trajectory.size() && ball; ++point, RunStep()) {
                miss = std::max(miss, glm::distance(ball->Object()->Position(), line.trajectory[point]));
            }
            EXPECT_LT(miss, 1e-4f);
            EXPECT_FALSE(ball) << "the box did not take it at the line's end";
            EXPECT_EQ(CountBroadcasts("BallDied"), died + 1);
            if (ball) DestroyNow(ball->Object());
        }
    }
    Time::SetPhysicsStep(0.02f);
}

TEST_F(AimLineTest, BallAndLineAgreeOnWhichHopsAlongAChainAreBounces) {
    Lay(R"({"bricks": "stone", "curve": [[-5.4, 7.9], [0, 8], [5.4, 7.9]]})");
    for (float fall = 0.3f; fall < 1.5f; fall += 0.05f) {
        SCOPED_TRACE(fall);
        Follows({-0.5f, 8.35f}, {5, -fall}, 2);
    }
}

TEST_F(AimLineTest, ASlideAlongABowlIsOneBounceAndHugsTheSurface) {
    Lay(R"({"bricks": "stone", "at": [0, 10], "arc": {"radius": 3, "from": 180, "to": 360}})");
    const TrajectoryData data = Predict({-2.6f, 10.5f}, {0, -8}, 2);
    int sliding = 0;
    for (const Vec2 point : data.trajectory) {
        if (point.y > 9) continue;
        EXPECT_NEAR(glm::distance(point, Vec2(0, 10)), 3 - 0.15f - 0.192f, 0.04f);
        sliding += point.x > 2;
    }
    EXPECT_GT(sliding, 0);
}

TEST_F(AimLineTest, APredictionReportsGoalsNearMissesAndPaint) {
    Lay(R"({"put": "goal", "points": [[0.5, 11], [0, 9]]}, {"put": "canvas", "at": [3, 9]}, {"put": "spike", "at": [-3, 9]})");
    const std::vector<Ref<CollisionableObject>> goals{All()[0], All()[1]};
    TrajectoryQuery query{.ball = {.layerMask = CastMasks::Prediction()},
                          .origin = {0, 12},
                          .initialVelocity = {0, -5},
                          .steps = 1,
                          .checkIfClose = goals,
                          .paintedColor = PaintColor::RED};
    const TrajectoryData data = TrajectoryPredictor::GetTrajectory(query);
    EXPECT_EQ(data.objectsCloseButNotCollided, std::vector{goals[0]});
    EXPECT_EQ(data.goalsCollided, std::vector{goals[1]});
    EXPECT_EQ(data.lastGoalPositionIndex, std::ssize(data.trajectory) - 1);

    query.origin.x = 3;
    EXPECT_EQ(TrajectoryPredictor::GetTrajectory(query).paintedTiles[PaintColor::RED].size(), 1u);
    EXPECT_GT(Predict({-3.1f, 12}, {0, -5}, 3).trajectory.back().y, 9) << "it ends at the spike";
}

TEST_F(AimLineTest, TheLineRetractsBehindTheBallAndComesBack) {
    Lay(R"({"put": "stone", "at": [0.1, 8]})");
    Load(2);
    TrajectoryDrawer& drawer = *cannon->drawer;
    EXPECT_NEAR(glm::distance(drawer.hitIndicator->Position2D(), Vec2(0.1f, 8)), 0.22f + 0.192f, 1e-3f);

    ASSERT_TRUE(cannon->Shoot());
    RunFor(0.3f);
    EXPECT_TRUE(drawer.IsHiding());
    RunFor(0.5f);
    EXPECT_FALSE(drawer.IsHiding() || drawer.hitIndicator->IsActive());
    RunFor(1.5f);
    EXPECT_TRUE(drawer.hitIndicator->IsActive());
}

}  // namespace
}  // namespace glint
