// A ball goes from computed flight to the engine and back, and through the elements that carry it, without gaining
// any energy that its fall or the element has not given it.
#include <fmt/ranges.h>

#include <functional>

#include "elements/creatures/random_flurriks.h"
#include "elements/events.h"
#include "elements/gadgets/horn.h"
#include "elements/gadgets/portal_object.h"
#include "elements/holes/hole_cover.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/type_builder.h"
#include "play/events.h"
#include "tests/flight/flight_test.h"

namespace glint {
namespace {

/// Counts the balls that a sensor hears of.
class Ear final : public Component, public ContactListener {
public:
    int balls = 0;
    void OnTriggerEnter(Ref<Collider> other) override { balls += static_cast<bool>(other->Get<Ball>()); }
};
GLINT_COMPONENT(Ear);

/// The physics steps of the HIGH and LOWEST qualities, at the time scale of play.
constexpr float QUALITY_STEPS[] = {0.023f, 0.033f};
constexpr float PLAY_SCALE = 1.15f;
/// What the sums of floats in the measure may differ by.
constexpr float ROUNDING = 2e-3f;
/// Higher than any ball on these boards rises in one physics step of its own.
constexpr float MOST_RISE_IN_A_STEP = 0.5f;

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

// The rest of the step after a launcher is flown as any motion is: it meets a second launcher in its turn, strikes a
// wall just past the first and bounces off it, and hears the water before the rim's flank beneath the surface.
TEST_F(HandOverTest, WhatFollowsAPassageInTheRestOfItsStepIsMetInTurn) {
    enum class Check { BOTH_BOOSTS, BOUNCES, WATER_FIRST };
    struct Case {
        const char* what;
        std::string board;
        /// Where the ball's centre first touches the launcher, as it falls straight down.
        float meets;
        Check check;
    };
    // A ball's centre meets a launcher this far from its own.
    const float reach = 0.26f + 0.192f;
    const Case cases[] = {
        {"two launchers in a row",
         R"({"put": "launcher", "at": [0, 9.3], "angle": 180}, {"put": "launcher", "at": [0, 8.75], "angle": 180})",
         9.3f + reach, Check::BOTH_BOOSTS},
        {"a launcher just above a wall",
         R"({"put": "launcher", "at": [0, 9], "angle": 180},
            {"bricks": "stone*8", "line": [[-2.4, 8.45], [2.4, 8.45]]})",
         9 + reach, Check::BOUNCES},
        // It falls beside a rim, whose flank under the surface stands in its way.
        {"a launcher just above the water, beside a rim", R"({"put": "launcher", "at": [0.76, 5.1], "angle": 180})",
         5.1f + reach, Check::WATER_FIRST},
    };
    // The wall's top, and the ball's radius, with the skin that the engine keeps about a brick.
    const float wallStop = 8.45f + 0.15f + 0.192f - 0.02f;
    const float gravity = glm::length(Physics::Gravity());
    int hits = 0;
    Messenger::AddListener(events::ObjectHit, stage.Get(), [&](Ref<CollisionableObject>, Ref<Ball>) { ++hits; });
    Time::SetScale(1);
    for (const Case& c : cases) {
        for (const float physicsStep : QUALITY_STEPS) {
            Time::SetPhysicsStep(physicsStep);
            for (const float speed : {4.f, 10.f, 16.f, 22.f}) {
                // Where in a step the ball meets the launcher.
                for (const float lead : {0.f, 0.25f, 0.5f, 0.75f}) {
                    for (const int bounces : {3, 0}) {
                        SCOPED_TRACE(fmt::format("{} at a step of {} s, at {} u/s, {} of a step ahead, in {}", c.what,
                                                 physicsStep, speed, lead,
                                                 bounces > 0 ? "computed flight" : "the engine"));
                        Lay(c.board);
                        hits = 0;
                        const float top = c.meets + 0.01f + speed * physicsStep * lead;
                        Throw("normal", {c.check == Check::WATER_FIRST ? 0.76f : 0, top}, {0, -speed}, bounces);
                        float lowest = top, highestAfter = -INFINITY;
                        std::optional<float> below;
                        bool tookIt = false;
                        for (int step = 0; step < 60 && ball && !ball->IsGone(); ++step) {
                            RunStep();
                            if (!ball || !ball->Object()->IsActive()) break;
                            const float y = ball->Object()->Position().y;
                            tookIt = tookIt || ball->IsInWater();
                            if (y < lowest) {
                                lowest = y;
                                highestAfter = y;
                            }
                            highestAfter = std::max(highestAfter, y);
                            if (!below && y < 7.99f) below = EnergyOf(*ball);
                        }
                        if (c.check == Check::BOTH_BOOSTS) {
                            // Each launcher adds 4 to the speed at which the ball meets it.
                            const float second = c.meets - 0.55f;
                            const float atFirst = std::sqrt(speed * speed + 2 * gravity * (top - c.meets)) + 4;
                            const float atSecond = std::sqrt(atFirst * atFirst + 2 * gravity * (c.meets - second)) + 4;
                            ASSERT_TRUE(below) << "it never got below the launchers";
                            // In the tenth of a second since, the engine's steps and the closed form's grid move the
                            // energy by a few tenths of a percent; a launcher missed takes a fifth of it.
                            const float given = atSecond * atSecond / 2 + gravity * second;
                            EXPECT_NEAR(*below, given, given * 0.01f);
                        } else if (c.check == Check::BOUNCES) {
                            EXPECT_GT(lowest, wallStop) << "it went into the wall";
                            EXPECT_GT(highestAfter, lowest + 0.3f) << "it never bounced back";
                        } else {
                            EXPECT_TRUE(tookIt) << "the water never took it";
                            EXPECT_EQ(hits, 0) << "the rim under the water counted it";
                        }
                        if (ball) DestroyNow(ball->Object());
                    }
                }
            }
        }
    }
}

// A ball put out at a portal may leave it, in the rest of that step or in the next, before the engine has seen it there
// at the end of a step. It has left all the same: coming back into it, it is sent on.
TEST_F(HandOverTest, ABallThatLeftItsExitPortalUnseenIsSentOnWhenItComesBack) {
    Time::SetScale(1);
    for (const float physicsStep : QUALITY_STEPS) {
        Time::SetPhysicsStep(physicsStep);
        for (const float speed : {14.f, 24.f, 30.f}) {
            // Where in a step the ball meets the first portal.
            for (const float lead : {0.f, 0.3f, 0.6f, 0.9f}) {
                for (const int bounces : {3, 0}) {
                    SCOPED_TRACE(fmt::format("at a step of {} s, at {} u/s, {} of a step ahead, in {}", physicsStep,
                                             speed, lead, bounces > 0 ? "computed flight" : "the engine"));
                    // The wall just beyond the second portal sends the ball straight back into it.
                    Lay(R"({"put": "portal", "points": [[-3, 12], [4, 8]], "name": "gate",
                            "with": {"destinationPortal": "@gate"}},
                           {"bricks": "stone*6", "line": [[5.6, 6.2], [5.6, 9.8]]})");
                    const Vec2 entry{-3, 12};
                    Throw("normal", entry - Vec2(0.6f + speed * physicsStep * lead, 0), {speed, 0}, bounces);
                    bool cameOut = false, sentBack = false;
                    for (int step = 0; step < 120 && ball && !ball->IsGone() && !sentBack; ++step) {
                        RunStep();
                        if (!ball || !ball->Object()->IsActive()) continue;
                        const float y = ball->Object()->Position().y;
                        cameOut = cameOut || y < 10;
                        sentBack = cameOut && y > 10;
                    }
                    EXPECT_TRUE(cameOut) << "it never came out of the second portal";
                    EXPECT_TRUE(sentBack) << "the second portal let it through on its way back";
                    if (ball) DestroyNow(ball->Object());
                }
            }
        }
    }
}

// A trigger is never a surface. Whatever trigger or sensor a ball meets first, on the board or beside it, ends the
// throw as it does in engine flight: the ball is caught, put out, steered or passes on, and the same things score.
TEST_F(HandOverTest, EveryTriggerEndsAThrowAsInEngineFlight) {
    struct Outcome {
        /// "gone", "in the water" or "flying".
        std::string end;
        /// What scored, in order of name.
        std::vector<std::string> scored;
        Vec2 place;
        /// The physics steps until its play ended. The engine tells of a contact after the step in which it happened,
        /// and its steps fall a little apart from those of the closed form, so that it may end a step later or sooner.
        int steps = 0;
        /// The balls that the sensor beside the board heard of.
        int heard = 0;
        /// Put elsewhere in a step, higher than any flight could carry it, as a box throws out a ball.
        bool thrown = false;
    };
    struct Row {
        const char* what;
        std::string board;
        std::vector<std::pair<Vec2, Vec2>> throws;
        /// Flying on at the end, the ball is where the engine's is, as nothing solid has turned it.
        bool samePlace = true;
        float seconds = 0.5f;
        std::string kind = "normal";
        std::function<void()> setUp = [] {};
    };
    const std::string cornerStone = R"({"put": "stone", "at": [5, 13]})";
    // Dropped in, and thrown in from afar so as to pass the mouth, a little above its walls, at these velocities.
    std::vector<std::pair<Vec2, Vec2>> intoTheBox = {{{-0.2f, 9.2f}, {0, -1}}, {{0.2f, 9.2f}, {0, -6}}};
    const Vec2 gravity = Physics::Gravity();
    for (const float x : {-0.12f, 0.12f}) {
        for (const Vec2& atMouth : {Vec2(1.5f, -5), Vec2(-2, -8), Vec2(0.5f, -11)}) {
            const float before = 0.25f;
            const Vec2 velocity = atMouth - gravity * before;
            intoTheBox.push_back({Vec2(x, 8.6f) - velocity * before - gravity * (before * before / 2), velocity});
        }
    }
    const auto closeMiddleHole = [this] {
        const Ref<HoleCover> cover = frame->Find("HoleCovers/Cover3")->Get<HoleCover>();
        cover->showFlurrikCovers = false;
        cover->Object()->SetActive(true);
        cover->SetHitsResistance(3);
        RunFor(1.5f);
    };
    const auto putCreatures = [this] {
        frame->GetInChildren<RandomFlurriks>()->Init(1);
        Messenger::Broadcast(events::StartAnimationEnded);
        RunFrames(2);
    };
    Ref<Ear> ear;
    const auto standVessa = [&] {
        ear = Instantiate(Template::Load("Cast/Vessa"), {-7.65f, 5.2f, 0})->Add<Ear>();
        RunFrames(2);
    };
    const Row rows[] = {
        {"an open surprise box", R"({"put": "surprise_box", "at": [0, 8]})", intoTheBox},
        {"a growing ball in an open surprise box", R"({"put": "surprise_box", "at": [0, 8]})", intoTheBox, false, 0.3f,
         "growing"},
        {"a fire ball in an open surprise box", R"({"put": "surprise_box", "at": [0, 8]})", intoTheBox, false, 0.3f,
         "fire"},
        {"a booster ball in an open surprise box", R"({"put": "surprise_box", "at": [0, 8]})", intoTheBox, false, 0.3f,
         "booster_double"},
        {"a closed surprise box",
         R"({"put": "surprise_box", "at": [0, 8], "with": {"empty": false}})",
         {{{-0.3f, 9.2f}, {0, -1}}, {{0.3f, 9.2f}, {0, -5}}},
         false,
         0.3f},
        {"the water", "", {{{0.5f, 6}, {0, -3}}, {{-0.6f, 6.5f}, {1, 0}}}},
        {"a hole cover", "", {{{0, 6.5f}, {0, -9}}, {{0.5f, 6.5f}, {0, -2}}}, true, 0.5f, "normal", closeMiddleHole},
        {"a launcher", R"({"put": "launcher", "at": [0, 7]})", {{{-1, 6.9f}, {5, 0}}, {{0.1f, 8}, {0, -4}}}},
        {"bellows",
         R"({"put": "bellows", "at": [-5, 9]})",
         {{{-3, 10.4f}, {0, -3}}},
         true,
         0.4f,
         "normal",
         [this] { RunFor(0.7f); }},
        {"a portal",
         R"({"put": "portal", "points": [[-3, 12], [4, 8]], "name": "gate",
                        "with": {"destinationPortal": "@gate"}})",
         {{{-4, 12}, {5, 0}}, {{-3, 13}, {0, -4}}}},
        {"a horn", R"({"put": "horn", "at": [0, 9]})", {{{-1.6f, 9.5f}, {4, -3}}}, true, 0.6f},
        {"a geyser's steam",
         R"({"put": "geyser", "at": [0, 8], "with": {"eternal": true}})",
         {{{-2, 9}, {6, 0}}, {{0, 10.5f}, {0, -4}}}},
        {"a torch", R"({"put": "torch", "at": [0, 9]})", {{{0.25f, 10.5f}, {0, -8}}, {{-2, 9.1f}, {7, 0}}}},
        {"a spike", R"({"put": "spike", "at": [0, 9]})", {{{0.25f, 10.5f}, {0, -8}}}},
        {"a creature on a tile",
         R"({"put": "blue", "at": [0, 9]})",
         {{{-0.1f, 10.2f}, {0, -4}}, {{-0.45f, 9.55f}, {6, -3}}, {{-2, 9.8f}, {6, 0}}},
         false,
         0.3f,
         "normal",
         putCreatures},
        {"a character's sensor beside the board", "", {{{-5.7f, 9.5f}, {0, -2}}}, true, 0.8f, "normal", standVessa},
    };

    std::vector<std::string> scored;
    Messenger::AddListener(events::ObjectHit, stage.Get(), [&](Ref<CollisionableObject> element, Ref<Ball>) {
        scored.push_back(element->Object()->Name());
    });
    Messenger::AddListener(events::BallInTheHole, stage.Get(),
                           [&](Ref<Hole>, Ref<Ball>) { scored.push_back("water"); });
    Messenger::AddListener(events::HoleHit, stage.Get(), [&] { scored.push_back("cover"); });

    const auto fly = [&](const Row& row, Vec2 from, Vec2 velocity, int bounces) {
        Lay(row.board.empty() ? cornerStone : row.board);
        row.setUp();
        scored.clear();
        Throw(row.kind, from, velocity, bounces);
        Outcome outcome;
        for (const float start = Time::Now(); Time::Now() - start < row.seconds && ball && !ball->HasEnded();) {
            const float height = ball->Object()->Position().y;
            RunStep();
            ++outcome.steps;
            outcome.thrown = outcome.thrown || (ball && ball->Object()->Position().y > height + MOST_RISE_IN_A_STEP);
        }
        outcome.end = !ball || ball->IsGone() ? "gone" : ball->IsInWater() ? "in the water" : "flying";
        if (ball) outcome.place = ball->Object()->Position2D();
        std::ranges::sort(scored);
        outcome.scored = scored;
        if (ear) outcome.heard = ear->balls;
        if (ear) DestroyNow(ear->Object());
        if (ball) DestroyNow(ball->Object());
        return outcome;
    };

    Time::SetScale(1);
    int throws = 0, unlike = 0;
    for (const Row& row : rows) {
        for (const float physicsStep : QUALITY_STEPS) {
            Time::SetPhysicsStep(physicsStep);
            for (const auto& [from, velocity] : row.throws) {
                // Where in a step the ball meets what it meets first.
                for (const float lead : {0.f, 0.5f}) {
                    SCOPED_TRACE(fmt::format("{} at a step of {} s, from ({}, {}) at ({}, {}), {} of a step ahead",
                                             row.what, physicsStep, from.x, from.y, velocity.x, velocity.y, lead));
                    const Vec2 start = from - velocity * physicsStep * lead;
                    const Outcome engine = fly(row, start, velocity, 0), computed = fly(row, start, velocity, 3);
                    const bool alike = engine.end == computed.end && engine.scored == computed.scored &&
                                       engine.heard == computed.heard && engine.thrown == computed.thrown &&
                                       (engine.end == "flying" || std::abs(engine.steps - computed.steps) <= 1) &&
                                       (!row.samePlace || engine.end != "flying" ||
                                        glm::distance(engine.place, computed.place) < 0.1f);
                    ++throws;
                    unlike += !alike;
                    const auto told = [](const Outcome& outcome) {
                        return fmt::format("{}{} after {} steps at ({:.2f}, {:.2f}), scoring [{}], heard by {}",
                                           outcome.thrown ? "thrown, then " : "", outcome.end, outcome.steps,
                                           outcome.place.x, outcome.place.y, fmt::join(outcome.scored, ", "),
                                           outcome.heard);
                    };
                    EXPECT_TRUE(alike) << "in engine flight " << told(engine) << "; in computed flight "
                                       << told(computed);
                }
            }
        }
    }
    std::cout << unlike << " of " << throws << " throws ended otherwise in computed flight\n";
}

}  // namespace
}  // namespace glint
