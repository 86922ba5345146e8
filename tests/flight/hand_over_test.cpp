// A ball goes from computed flight to the engine and back, and through the elements that carry it, without gaining
// any energy that its fall or the element has not given it.
#include "elements/gadgets/horn.h"
#include "elements/gadgets/portal_object.h"
#include "tests/flight/flight_test.h"

namespace glint {
namespace {

/// The physics steps of the HIGH and LOWEST qualities, at the time scale of play.
constexpr float QUALITY_STEPS[] = {0.023f, 0.033f};
constexpr float PLAY_SCALE = 1.15f;
/// What the sums of floats in the measure may differ by.
constexpr float ROUNDING = 2e-3f;

class HandOverTest : public FlightTest {
protected:
    HandOverTest() { Time::SetScale(PLAY_SCALE); }
    ~HandOverTest() override {
        Time::SetScale(1);
        Time::SetPhysicsStep(_normalStep);
    }

    /// On its arc in computed flight, whose `lastVelocity` is the velocity with which the last step began.
    static Vec2 VelocityOf(const Ball& flying) {
        if (!flying.simulated) return flying.RigidBody()->velocity;
        return PhysicsSimulation::AccummulatedVelocity(flying.initialVelocity, flying.step, -1, flying.gravityScale);
    }

    /// For each unit of mass: of its motion, of its spin (a disc's, which the engine trades with its motion as it rolls
    /// and which computed flight keeps), and of its height, with the gravity that it falls by.
    static float EnergyOf(const Ball& flying) {
        const Vec2 velocity = VelocityOf(flying);
        const float spin = Radians(flying.RigidBody()->angularVelocity) * flying.radius;
        const float gravity = glm::length(Physics::Gravity()) * Ball::globalGravityScale() * flying.gravityScale;
        return glm::dot(velocity, velocity) / 2 + spin * spin / 4 + gravity * flying.Object()->Position().y;
    }

    /// A frame of the game at 60 a second.
    void RunGameFrame() { runtime->Frame(1.f / 60); }

    float _normalStep = Time::PhysicsStep();
};

TEST_F(HandOverTest, NoHandOverInABowlAddsEnergy) {
    // A slide leaves the ball on the curve as its samples have it, which at the seam of two bricks may lie a little
    // inside them, and within the skin that the engine keeps about a brick. The engine pushes it out as it takes over,
    // and lifts it by up to two hundredths of a unit.
    const float engineSlop = glm::length(Physics::Gravity()) * 0.02f;
    int intoTheEngine = 0, backFromTheEngine = 0;
    for (const float physicsStep : QUALITY_STEPS) {
        Time::SetPhysicsStep(physicsStep);
        for (const std::string bricks : {"stone", "wood"}) {
            Lay(R"({"bricks": ")" + bricks + R"(", "arc": {"radius": 2.6, "from": 165, "to": 375}, "at": [0, 9.3]})");
            for (const int bounces : {1, 3}) {
                for (int aim = 72; aim <= 108; aim += 3) {
                    SCOPED_TRACE(fmt::format("{} bricks, a step of {} s, {} bounces, aim {}", bricks, physicsStep,
                                             bounces, aim));
                    cannon->SetRotation(static_cast<float>(aim));
                    Throw("normal", cannon->spawner->Position2D(), cannon->GetDrawLongData(), bounces);
                    float energy = EnergyOf(*ball);
                    bool computed = true;
                    for (const float start = Time::Now(); Time::Now() - start < 8;) {
                        RunGameFrame();
                        if (!ball || ball->IsGone()) break;
                        const float now = EnergyOf(*ball);
                        intoTheEngine += computed && !ball->simulated;
                        backFromTheEngine += !computed && ball->simulated;
                        // What the engine does of itself, while no hand-over is near, is its own.
                        if (computed || ball->simulated) {
                            ASSERT_LE(now, energy + (ball->simulated ? ROUNDING : engineSlop))
                                << "at " << Time::Now() - start << " s, from "
                                << (computed ? "computed flight" : "the engine") << " to "
                                << (ball->simulated ? "computed flight" : "the engine") << ", at y "
                                << ball->Object()->Position().y << " and a speed of " << glm::length(VelocityOf(*ball));
                        }
                        energy = now;
                        computed = ball->simulated;
                    }
                    if (ball) DestroyNow(ball->Object());
                }
            }
        }
    }
    EXPECT_GT(intoTheEngine, 100);
    EXPECT_GT(backFromTheEngine, 100);
}

TEST_F(HandOverTest, TheEngineGoesOnAlongTheArcThatComputedFlightLeaves) {
    for (const float physicsStep : QUALITY_STEPS) {
        Time::SetPhysicsStep(physicsStep);
        for (const Vec2& velocity : {Vec2(2, 9), Vec2(2, 1)}) {
            SCOPED_TRACE(fmt::format("at ({}, {}), a step of {} s", velocity.x, velocity.y, physicsStep));
            const Ref<Ball> computed = Throw("normal", {-4, 7}, velocity, 3);
            const Ref<Ball> handedOver = Throw("normal", {-4, 7}, velocity, 3);
            RunFor(0.2f);
            handedOver->simulatedBounces = 0;
            RunFor(0.4f);
            ASSERT_TRUE(computed->simulated && !handedOver->simulated);
            EXPECT_LT(glm::distance(VelocityOf(*handedOver), VelocityOf(*computed)), 1e-3f);
            DestroyNow(computed->Object());
            DestroyNow(handedOver->Object());
        }
    }
}

// An element that carries a ball takes it as it was at the moment that it met it, whichever flight brought it, and
// sends it on from there.
TEST_F(HandOverTest, WhatCarriesABallSendsItOnAlikeInBothKindsOfFlight) {
    struct Passage {
        const char* piece;
        Vec2 from, velocity;
        /// Until the bellows blow, and then the physics steps until the ball is well on its way.
        float wait;
        int steps;
    };
    const Passage passages[] = {
        {R"({"put": "bellows", "at": [-5, 9]})", {-3, 10.4f}, {0, -3}, 0.7f, 15},
        {R"({"put": "launcher", "at": [0, 7], "angle": -20})", {-0.5f, 7.1f}, {5, 0}, 0, 10},
        {R"({"put": "horn", "at": [0, 9]})", {-1.6f, 9.5f}, {4, -3}, 0, 10},
        {R"({"put": "portal", "points": [[-3, 12], [4, 8]], "name": "gate", "with": {"destinationPortal": "@gate"}})",
         {-4, 12},
         {5, 0},
         0,
         12},
    };
    // Gravity works for as many steps on each, which a whole frame would not ensure.
    Time::SetScale(1);
    for (const float physicsStep : QUALITY_STEPS) {
        Time::SetPhysicsStep(physicsStep);
        for (const Passage& passage : passages) {
            SCOPED_TRACE(fmt::format("{} at a step of {} s", passage.piece, physicsStep));
            std::vector<Vec2> velocities, places;
            for (const int bounces : {3, 0}) {
                Lay(passage.piece);
                RunFor(passage.wait);
                Throw("normal", passage.from, passage.velocity, bounces);
                for (int step = 0; step < passage.steps; ++step) RunStep();
                ASSERT_TRUE(ball);
                // One in the horn comes out at `lastVelocity`.
                velocities.push_back(ball->Object()->IsActive() ? VelocityOf(*ball) : ball->lastVelocity);
                places.push_back(ball->Object()->Position2D());
                DestroyNow(ball->Object());
            }
            EXPECT_GT(glm::distance(velocities[0], passage.velocity), 1) << "nothing carried it";
            EXPECT_LT(glm::distance(velocities[0], velocities[1]), 0.01f)
                << velocities[0].x << ", " << velocities[0].y << " in computed flight, " << velocities[1].x << ", "
                << velocities[1].y << " in the engine";
            // Both go on along the new path from where they met it. The engine's steps fall a little apart from those
            // of the closed form, by a few hundredths of a unit in the half second that the bellows take.
            EXPECT_LT(glm::distance(places[0], places[1]), 0.05f)
                << places[0].x << ", " << places[0].y << " in computed flight, " << places[1].x << ", " << places[1].y
                << " in the engine";
        }
    }
}

// A launcher, bellows, portal or horn sends the ball on, for the rest of the step in which it met it, from where it met
// it along its new path: it leaves with the energy that the element gives it there, whichever flight brought it.
TEST_F(HandOverTest, WhatCarriesABallSendsItOnWithTheEnergyThatItGivesWhereItMeetsIt) {
    enum class Gives { BOOST, WIND, SAME_SPEED };
    struct Passage {
        std::string piece;
        Gives gives;
        Vec2 from, velocity;
        /// Until the bellows blow.
        float wait = 0;
    };
    std::vector<Passage> passages;
    // Down, across and up, where the new path leaves the old one most.
    for (const int angle : {180, 150, 100, 45, 0, -60}) {
        passages.push_back({fmt::format(R"({{"put": "launcher", "at": [0, 9], "angle": {}}})", angle),
                            Gives::BOOST,
                            {-1.2f, 9},
                            {5, 1.5f}});
    }
    passages.push_back({R"({"put": "bellows", "at": [-5, 9]})", Gives::WIND, {-3, 10.4f}, {0, -3}, 0.7f});
    passages.push_back(
        {R"({"put": "portal", "points": [[-3, 12], [4, 8]], "name": "gate", "with": {"destinationPortal": "@gate"}})",
         Gives::SAME_SPEED,
         {-4.2f, 12},
         {6, 0}});
    passages.push_back({R"({"put": "horn", "at": [0, 9]})", Gives::SAME_SPEED, {-1.9f, 9.6f}, {5, -2}});

    const float gravity = glm::length(Physics::Gravity());
    const auto energyOf = [gravity](Vec2 velocity, float height) {
        return glm::dot(velocity, velocity) / 2 + gravity * height;
    };
    Time::SetScale(1);
    float worst = 0;
    for (const float physicsStep : QUALITY_STEPS) {
        Time::SetPhysicsStep(physicsStep);
        for (const Passage& passage : passages) {
            // Where in a step the ball meets the element.
            for (const float lead : {0.f, 0.3f, 0.55f, 0.8f}) {
                for (const int bounces : {3, 0}) {
                    SCOPED_TRACE(fmt::format("{} at a step of {} s, {} of a step ahead, in {}", passage.piece,
                                             physicsStep, lead, bounces > 0 ? "computed flight" : "the engine"));
                    Lay(passage.piece);
                    const Ref<CollisionableObject> element = Piece<CollisionableObject>();
                    Ref<Collider> trigger;
                    for (const Ref<Collider>& collider : element->Object()->GetAll<Collider>()) {
                        if (collider->IsTrigger()) trigger = collider;
                    }
                    ASSERT_TRUE(trigger);
                    RunFor(passage.wait);
                    Throw("normal", passage.from - passage.velocity * physicsStep * lead, passage.velocity, bounces);
                    std::optional<float> given;
                    for (int step = 0; step < 60 && ball && !ball->IsGone(); ++step) {
                        if (given && ball->Object()->IsActive()) {
                            const float left = EnergyOf(*ball);
                            worst = std::max(worst, std::abs(left - *given) / *given);
                            EXPECT_NEAR(left, *given, 0.1f)
                                << "it left at a speed of " << glm::length(VelocityOf(*ball));
                            break;
                        }
                        const Vec2 start = ball->Object()->Position2D(), velocity = VelocityOf(*ball);
                        const bool flying = ball->Object()->IsActive();
                        RunStep();
                        if (given || !flying) continue;
                        // Its free path through the step, and where on it the ball first touches the element.
                        const Vec2 gain = Physics::Gravity() * physicsStep;
                        const Vec2 chord = velocity * physicsStep + gain * (physicsStep / 2);
                        const CastHit met = Physics::CircleCast(start, ball->radius, chord, glm::length(chord),
                                                                LayerMask().With(trigger->Object()->Layer()));
                        if (met.collider != trigger) continue;
                        const Vec2 atMeeting = velocity + gain * met.fraction;
                        if (passage.gives == Gives::BOOST) {
                            given = energyOf(Normalized(atMeeting) * (glm::length(atMeeting) + 4), met.centroid.y);
                        } else if (passage.gives == Gives::WIND) {
                            given = energyOf(atMeeting - Vec2(1, 0), met.centroid.y);
                        } else {
                            // At the other portal, or at the horn's end.
                            const Ref<Horn> horn = element.As<Horn>();
                            const Vec2 out = horn ? horn->exitPosition->Position2D()
                                                  : All<PortalObject>().at(1)->Object()->Position2D();
                            given = energyOf(atMeeting, out.y);
                        }
                    }
                    EXPECT_TRUE(given) << "it never met the element";
                    if (ball) DestroyNow(ball->Object());
                }
            }
        }
    }
    std::cout << "The largest difference from the energy that the elements give: " << worst * 100 << "%\n";
}

}  // namespace
}  // namespace glint
