// Whatever ends a ball's play ends all that it does in the game at that moment, in either kind of flight.
#include "core/config/app_config.h"
#include "elements/base/collisionable_object.h"
#include "elements/bodies/physics_object.h"
#include "elements/boosters/surprise_box.h"
#include "elements/events.h"
#include "elements/gadgets/horn.h"
#include "elements/gadgets/portal_object.h"
#include "elements/gadgets/steam.h"
#include "elements/goals/torch.h"
#include "elements/holes/hole_cover.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "flight/balls/ball.h"
#include "flight/shot/cast_masks.h"
#include "play/events.h"
#include "tests/play/shell_test.h"

namespace glint {
namespace {

enum class Flight { Computed, Engine };

/// A ball thrown into one way of ending, beside something that it would hit next if it went on.
struct Ending {
    const char* name;
    const char* pieces;
    Vec2 from, velocity;
    /// The event that ends it.
    const char* end;
    /// A holes level sets up the covers by these digits.
    const char* holes = nullptr;
    /// A loose gem that falls on it from there, at this speed.
    std::optional<std::pair<Vec2, Vec2>> gem = {};
    /// How far apart the planted drops about `from` start.
    float spread = 0.06f;
};

// What stands beside each end. The gem waits out of the way until the test throws it.
constexpr const char* NOTHING = "";
constexpr const char* GEM_ON_A_LEDGE =
    R"({"put": "stone", "at": [-4.3, 9], "repeat": {"count": 2, "step": [0.6, 0]}}, {"put": "gem", "at": [-4, 9.5]})";
constexpr const char* TORCH = R"({"put": "torch", "at": [0, 8]}, {"put": "blue", "at": [0.55, 8]})";
constexpr const char* GEYSER =
    R"({"put": "geyser", "at": [0, 6.5], "with": {"eternal": true}}, {"put": "blue", "at": [0.5, 7.6]})";
constexpr const char* SPIKE = R"({"put": "spike", "at": [0, 8]}, {"put": "blue", "at": [0.6, 8]})";
constexpr const char* SURPRISE_BOX =
    R"({"put": "surprise_box", "at": [0, 8], "with": {"empty": true}}, {"put": "blue", "at": [0.8, 7.5]})";
constexpr const char* CUP_UNDER_A_PEG =
    R"({"put": "stone", "at": [-0.3, 8], "repeat": {"count": 2, "step": [0.6, 0]}}, {"put": "blue", "at": [0, 8.9]})";
// A peg beside it, put down first, leaves a gap a little narrower than a ball, which a ball falling in meets both
// sides of at once.
constexpr const char* TORCH_BY_A_PEG = R"({"put": "blue", "at": [0.89, 8]}, {"put": "torch", "at": [0, 8]})";
constexpr const char* SPIKE_BY_A_PEG = R"({"put": "blue", "at": [0.89, 8]}, {"put": "spike", "at": [0, 8]})";
constexpr std::pair<Vec2, Vec2> GEM_FALLING{{0.3f, 7}, {0, -9}};

const Ending ENDINGS[] = {
    {"the water, by a rim", NOTHING, {0.6f, 5.6f}, {1, -4}, "BallInTheHole"},
    {"the water, under a falling gem", GEM_ON_A_LEDGE, {0.3f, 5.2f}, {0, -1}, "BallInTheHole", nullptr, GEM_FALLING},
    {"the water, near the last cover", NOTHING, {-0.5f, 5.6f}, {-1, -3}, "BallInTheHole", "02000"},
    {"a torch", TORCH, {0.2f, 9.5f}, {0, -2}, "BallDied"},
    {"a torch, by a peg", TORCH_BY_A_PEG, {0.48f, 9.5f}, {0, -2}, "BallDied", nullptr, {}, 0.005f},
    {"a geyser's steam", GEYSER, {0.1f, 9.5f}, {0, -2}, "BallDied"},
    {"spikes", SPIKE, {0.25f, 9.5f}, {0, -2}, "BallDied"},
    {"spikes, by a peg", SPIKE_BY_A_PEG, {0.48f, 9.5f}, {0, -2}, "BallDied", nullptr, {}, 0.005f},
    {"a hole cover, by a rim", NOTHING, {0.5f, 6.5f}, {0, -3}, "BallDied", "00300"},
    {"a hole cover, by the rim before it", NOTHING, {1.541f, 5.672f}, {-1, -3}, "BallDied", "04040", {}, 0.02f},
    {"a surprise box", SURPRISE_BOX, {0, 9.8f}, {0, -2}, "BallDied"},
    {"rest, under a peg that its way home crosses", CUP_UNDER_A_PEG, {0, 8.4f}, {0, 0}, "BallInTheBox"},
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }
void PrintTo(Flight flight, std::ostream* out) { *out << (flight == Flight::Computed ? "computed" : "engine"); }

class BallEndsTest : public ShellTest, public ::testing::WithParamInterface<std::tuple<Ending, Flight>> {
protected:
    /// A score that cannot be reached keeps the level going.
    BallEndsTest() {
        Entry().type = LevelType::SCORE;
        Entry().extra = "900000000";
        Entry().scores = {900000000, 900000001, 900000002};
    }

    /// Notes every broadcast that names a ball, and the score after it.
    template <class... Args>
    void Follow(Event<Args...> event) {
        Messenger::AddListener(event, Controller().cannon.Get(), [this, event](const Args&... args) {
            const auto note = [&](const auto& argument) {
                if constexpr (std::is_same_v<std::decay_t<decltype(argument)>, Ref<Ball>>) {
                    if (argument) heard.push_back({std::string(event.name), argument, Score()});
                }
            };
            (note(args), ...);
        });
    }

    void FollowEveryBall() {
        Follow(events::ObjectHit), Follow(events::Scored), Follow(events::SmallAreaEntered);
        Follow(events::SmallAreaLeft), Follow(events::BigAreaEntered), Follow(events::BigAreaLeft);
        Follow(events::SnowCoverDestroyed), Follow(events::DroppableObjectDrop), Follow(events::TileColored);
        Follow(events::BallInTheBox), Follow(events::BallInTheHole), Follow(events::BallDied);
        Follow(events::BallConverted), Follow(events::BallDuplicated), Follow(events::CoverMelted);
        Follow(events::WallToWall), Follow(events::RimshotMaster), Follow(events::CrackTheCeiling);
        Follow(events::BouncyBall), Follow(events::ScoreMultiplier);
    }

    Ref<Ball> Throw(Vec2 from, Vec2 velocity, Flight flight) {
        const Ref<SceneObject> object = Instantiate(Template::Load("Balls/normal"), Vec3(from, 0));
        const Ref<Ball> ball = object->Get<Ball>();
        ball->Launch(from, velocity, flight == Flight::Computed ? 3 : 0);
        Messenger::Broadcast(events::BallInScene, object);
        return ball;
    }

    /// The object whose collider a free ball from there meets first along its arc.
    static Ref<SceneObject> FirstMet(const Ball& ball, Vec2 from, Vec2 velocity) {
        constexpr float PIECE = 0.002f, LONGEST = 3;
        const Vec2 gravity = Physics::Gravity() * ball.RigidBody()->gravityScale;
        const auto at = [&](float time) { return from + velocity * time + gravity * (time * time / 2); };
        for (float time = 0; time < LONGEST; time += PIECE) {
            const Vec2 way = at(time + PIECE) - at(time);
            const CastHit hit = Physics::CircleCast(at(time), ball.radius, way, glm::length(way), CastMasks::Flight());
            if (hit) return hit.collider->Object();
        }
        return nullptr;
    }

    /// Whether a ball's play ends where it meets that collider's object.
    static bool Ends(const SceneObject& met) {
        for (const SceneObject* object = &met; object; object = object->Parent().Get()) {
            if (object->Tag() == "Hole" || object->Tag() == "Floor" || object->Tag() == "Spike") return true;
            if (object->Get<HoleCover>() || object->Get<Torch>() || object->Get<Steam>() ||
                object->Get<SurpriseBox>()) {
                return true;
            }
        }
        return false;
    }

    struct Heard {
        std::string event;
        Ref<Ball> ball;
        int score;
    };
    std::vector<Heard> heard;
};

TEST_P(BallEndsTest, NothingFollowsTheEndOfABallButItsRemoval) {
    const auto& [ending, flight] = GetParam();
    if (ending.holes) Entry().extra = ending.holes;
    Open(ending.pieces, 3, ending.holes ? LevelType::HOLES : LevelType::SCORE);
    FollowEveryBall();
    const Ref<Ball> ball = Throw(ending.from, ending.velocity, flight);
    if (ending.gem) {
        const Ref<PhysicsObject> gem = Scenes::FindFirst<PhysicsObject>();
        gem->Object()->SetPosition({ending.gem->first, 0});
        gem->Get<Body>()->velocity = ending.gem->second;
    }
    ASSERT_TRUE(RunUntil([&] { return !ball; }, 10));
    RunFor(1);

    const auto end = std::ranges::find_if(heard, [&](const Heard& entry) {
        return entry.ball == ball &&
               (entry.event == "BallInTheHole" || entry.event == "BallDied" || entry.event == "BallInTheBox");
    });
    ASSERT_NE(end, heard.end());
    EXPECT_EQ(end->event, ending.end);
    int removals = 0;
    for (auto later = std::next(end); later != heard.end(); ++later) {
        if (later->event == "BallDied" && ++removals == 1) continue;
        ADD_FAILURE() << later->event << " after " << end->event;
    }
    // The gem's own points come when it reaches the floor.
    const int gemPoints = ending.gem ? ScoreManager::Points("gem", "dropPoints") : 0;
    EXPECT_EQ(Score(), end->score + gemPoints) << "after " << end->event;
}

// Beside a rim's flank, which widens downwards, a ball that falls straight down meets the rim only beneath the
// surface, and often in the very physics step in which it falls in; on the rim's shoulder it meets it above.
TEST_F(BallEndsTest, ARimMetBeneathTheSurfaceCountsNothingEvenInTheStepOfTheFall) {
    constexpr float NEAREST_THE_SIDES[] = {-3.6f, 3.6f};
    for (const QualityLevel quality : {QualityLevel::HIGH, QualityLevel::LOWEST}) {
        AppConfig::Instance()->SetQualityLevel(quality);
        Open(NOTHING, 3, LevelType::SCORE);
        FollowEveryBall();
        for (const Flight flight : {Flight::Computed, Flight::Engine}) {
            int drops = 0, falls = 0, hitsBeneath = 0, missedShoulders = 0;
            for (const float rim : NEAREST_THE_SIDES) {
                for (const float side : {-1.f, 1.f}) {
                    for (const float off : {0.05f, 0.42f, 0.44f, 0.46f}) {
                        for (const float speed : {8.f, 11.f}) {
                            // Ten starts a tenth of a step's fall apart meet the surface at every point of a step.
                            for (int start = 0; start < 10; ++start) {
                                heard.clear();
                                const Vec2 from{rim + side * off, 5.6f + 0.03f * start};
                                const Ref<Ball> ball = Throw(from, {0, -speed}, flight);
                                ASSERT_TRUE(RunUntil([&] { return !ball; }, 10));
                                const auto count = [&](const char* event) {
                                    return std::ranges::count(heard, std::string(event), &Heard::event);
                                };
                                ++drops;
                                falls += count("BallInTheHole") == 1;
                                if (off < 0.1f) {
                                    missedShoulders += count("ObjectHit") == 0;
                                } else {
                                    hitsBeneath += count("ObjectHit") > 0;
                                }
                            }
                        }
                    }
                }
            }
            SCOPED_TRACE(::testing::Message()
                         << "quality " << static_cast<int>(quality) << ", " << ::testing::PrintToString(flight));
            EXPECT_EQ(falls, drops);
            EXPECT_EQ(hitsBeneath, 0) << "of " << drops * 3 / 4;
            EXPECT_EQ(missedShoulders, 0) << "of " << drops / 4;
        }
    }
}

// A stone just above the water throws a computed ball down towards a rim: the rest of the bounce's step can take it
// below the surface, and the next step then meets the rim's flank from within the water.
TEST_F(BallEndsTest, ARimMetFromWithinTheWaterAfterABounceCountsNothing) {
    constexpr Vec2 STONES[] = {{0.4f, 5}, {0.4f, 5.1f}, {0.3f, 5}};
    const auto inWater = [](const Ball& ball) {
        return std::ranges::any_of(Physics::OverlapCircle(ball.Object()->Position2D(), ball.radius),
                                   [](const Ref<Collider>& collider) { return collider->Object()->Tag() == "Hole"; });
    };
    int hits = 0, hitsWithin = 0, fallsAfterTheSurface = 0;
    for (const Vec2& stone : STONES) {
        SCOPED_TRACE(::testing::Message() << "stone at " << stone.x << ", " << stone.y);
        Open(fmt::format(R"({{"put": "stone", "at": [{}, {}]}})", stone.x, stone.y), 3, LevelType::SCORE);
        // In computed flight a ball is where its step began when it meets something.
        Messenger::AddListener(events::ObjectHit, Controller().cannon.Get(),
                               [&](const Ref<CollisionableObject>&, const Ref<Ball>& ball) {
                                   ++hits;
                                   hitsWithin += ball && ball->simulated && inWater(*ball);
                               });
        Messenger::AddListener(
            events::BallInTheHole, Controller().cannon.Get(),
            [&](const auto&, const Ref<Ball>& ball) { fallsAfterTheSurface += ball && inWater(*ball); });
        for (float off = 0.1f; off < 0.41f; off += 0.02f) {
            for (const float sideways : {0.f, 1.f, 2.5f}) {
                for (int start = 0; start < 5; ++start) {
                    const Ref<Ball> ball =
                        Throw({stone.x + off, stone.y + 0.8f + 0.037f * start}, {sideways, -7}, Flight::Computed);
                    ASSERT_TRUE(RunUntil([&] { return !ball; }, 10));
                }
            }
        }
    }
    EXPECT_GT(hits, 0);
    EXPECT_GT(fallsAfterTheSurface, 0) << "no bounce's step ended in the water";
    EXPECT_EQ(hitsWithin, 0) << "of " << hits;
}

// Drops planted about each end, at several points of a physics step, where the ball's free way meets the end first and
// what it would meet next lies just beyond: nothing else is hit or scores, whether the engine stops the ball on it in
// the same step or its trigger lies there.
TEST_F(BallEndsTest, NothingMetAfterTheEndOfABallInItsStepCounts) {
    constexpr float ACROSS[] = {-2, -1, 0, 1, 2};
    constexpr int STARTS = 4;
    for (const QualityLevel quality : {QualityLevel::HIGH, QualityLevel::LOWEST}) {
        AppConfig::Instance()->SetQualityLevel(quality);
        for (const Ending& ending : ENDINGS) {
            if (std::string_view(ending.end) == "BallInTheBox") continue;
            for (const Flight flight : {Flight::Computed, Flight::Engine}) {
                int drops = 0, planted = 0, countedAfter = 0, missed = 0;
                for (const float across : ACROSS) {
                    for (int start = 0; start < STARTS; ++start) {
                        // What the last ball broke or lit stays so.
                        Entry().extra = ending.holes ? ending.holes : "900000000";
                        Open(ending.pieces, 3, ending.holes ? LevelType::HOLES : LevelType::SCORE);
                        std::vector<Ref<SceneObject>> counted;
                        Messenger::AddListener(events::ObjectHit, Controller().cannon.Get(),
                                               [&](const Ref<CollisionableObject>& element, const Ref<Ball>&) {
                                                   if (element) counted.push_back(element->Object());
                                               });
                        Messenger::AddListener(events::Scored, Controller().cannon.Get(),
                                               [&](const Ref<Component>& element, const Ref<Ball>&) {
                                                   if (element) counted.push_back(element->Object());
                                               });
                        const float fall = std::max(glm::length(ending.velocity), 2.f) * Time::PhysicsStep();
                        const Vec2 from = ending.from + Vec2(across * ending.spread, fall * start / STARTS);
                        const Ref<Ball> ball = Throw(from, ending.velocity, flight);
                        const Ref<SceneObject> first = FirstMet(*ball, from, ending.velocity);
                        heard.clear();
                        FollowEveryBall();
                        ASSERT_TRUE(RunUntil([&] { return !ball; }, 10));
                        ++drops;
                        const bool ended =
                            std::ranges::any_of(heard, [&](const Heard& entry) { return entry.event == ending.end; });
                        if (!first || !Ends(*first)) continue;
                        ++planted;
                        missed += !ended;
                        countedAfter += std::ranges::any_of(
                            counted, [&](const Ref<SceneObject>& object) { return !first->IsWithin(*object); });
                    }
                }
                SCOPED_TRACE(::testing::Message() << ending.name << ", quality " << static_cast<int>(quality) << ", "
                                                  << ::testing::PrintToString(flight));
                EXPECT_GE(planted, drops / 4);
                EXPECT_EQ(missed, 0) << "of " << planted;
                EXPECT_EQ(countedAfter, 0) << "of " << planted;
            }
        }
    }
}

// A peg just beyond the edge of a passage that takes a ball elsewhere, within a physics step of it for a ball that
// comes in along `velocity`, which the engine stops the ball on in the step in which it enters, and may throw it back
// out before the step ends. The portal sends it to the top left, whence it falls past nothing, and the horn holds it.
struct Passage {
    const char* name;
    std::string pieces;
    Vec2 from, velocity;
    /// How far apart the planted drops start, across their way.
    float spread;
};

constexpr const char* PORTAL_AWAY = R"({"put": "portal", "at": [0, 8], "with": {"destinationPortal": "@away"}},
    {"put": "portal", "at": [-4, 13], "name": "away", "with": {"destinationPortal": "@back"}},
    {"put": "portal", "at": [4, 13], "name": "back", "with": {"destinationPortal": "@away"}})";

TEST_F(BallEndsTest, NothingBeyondAPassageThatTakesABallCounts) {
    const std::string portal = PORTAL_AWAY;
    const Passage passages[] = {
        {"a portal, over a peg", portal + R"(, {"put": "blue", "at": [0.47, 7.65]})", {0.47f, 9}, {0, -9}, 0.008f},
        {"a portal, before a peg", portal + R"(, {"put": "blue", "at": [0.35, 8.47]})", {-1, 8.47f}, {9, 0}, 0.008f},
        {"a horn, by a peg in its mouth",
         R"({"put": "horn", "at": [0, 9]}, {"put": "blue", "at": [-0.42, 9]})",
         {-1.5f, 9},
         {9, 0},
         0.03f},
    };
    constexpr int ACROSS = 4, STARTS = 6;
    for (const QualityLevel quality : {QualityLevel::HIGH, QualityLevel::LOWEST}) {
        AppConfig::Instance()->SetQualityLevel(quality);
        for (const Passage& passage : passages) {
            for (const Flight flight : {Flight::Computed, Flight::Engine}) {
                int drops = 0, planted = 0, missed = 0, countedBeyond = 0;
                for (int across = -ACROSS; across <= ACROSS; ++across) {
                    for (int start = 0; start < STARTS; ++start) {
                        Open(passage.pieces, 3, LevelType::SCORE);
                        const Vec2 way = Normalized(passage.velocity);
                        const float step = glm::length(passage.velocity) * Time::PhysicsStep();
                        const Vec2 from = passage.from + Vec2(-way.y, way.x) * (passage.spread * across) -
                                          way * (step * start / STARTS);
                        const Ref<Ball> ball = Throw(from, passage.velocity, flight);
                        const Ref<SceneObject> first = FirstMet(*ball, from, passage.velocity);
                        bool taken = false, beyond = false;
                        Messenger::AddListener(events::ObjectHit, Controller().cannon.Get(),
                                               [&](const Ref<CollisionableObject>& element, const Ref<Ball>&) {
                                                   if (!element) return;
                                                   const Ref<SceneObject> object = element->Object();
                                                   taken |= object == first;
                                                   beyond |= !object->Get<PortalObject>() && !object->Get<Horn>();
                                               });
                        RunFor(0.3f);
                        ++drops;
                        if (!first || !(first->Get<PortalObject>() || first->Get<Horn>())) continue;
                        ++planted;
                        missed += !taken;
                        countedBeyond += beyond;
                    }
                }
                SCOPED_TRACE(::testing::Message() << passage.name << ", quality " << static_cast<int>(quality) << ", "
                                                  << ::testing::PrintToString(flight));
                EXPECT_GE(planted, drops / 2);
                EXPECT_EQ(missed, 0) << "of " << planted;
                EXPECT_EQ(countedBeyond, 0) << "of " << planted;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEnd, BallEndsTest,
                         ::testing::Combine(::testing::ValuesIn(ENDINGS),
                                            ::testing::Values(Flight::Computed, Flight::Engine)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).name;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name + (std::get<1>(info.param) == Flight::Computed ? "Computed" : "Engine");
                         });

}  // namespace
}  // namespace glint
