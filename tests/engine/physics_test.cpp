/*
 * Moves bodies by fixed steps of 0.02 s and checks both where they end up and what their listeners
 * are told. Step calls Physics directly, so a test knows exactly how many steps have run; one test
 * leaves the stepping to the runtime's frames instead. Ball and Floor build objects that carry a
 * Feeler, which records contacts and triggers as they are handed to it. Many tests switch gravity
 * off, so that speeds and distances can be worked out by hand.
 */
#include "engine/physics/physics.h"

#include <fmt/format.h>

#include "engine/physics/body.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/joint.h"
#include "engine/scene/type_builder.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

// Besides recording, it can act from inside a handler, by switching its object off or moving it,
// which shows how a step deals with changes made while it is still handing out events.
class Feeler final : public Component, public ContactListener {
public:
    std::vector<Contact> entries;
    int stays = 0, exits = 0;
    /// "+Name" for entering a trigger pair and "-Name" for leaving it.
    std::string triggers;
    /// Both, with "#Name" for a contact that begins.
    std::string story;
    bool fragile = false;
    /// Where it puts itself as it enters the next trigger.
    std::optional<Vec2> warp;

    void OnContactEnter(const Contact& contact) override {
        entries.push_back(contact);
        story += "#" + contact.otherObject->Name();
        if (fragile) Object()->SetActive(false);
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactExit(const Contact&) override { ++exits; }
    void OnTriggerEnter(Ref<Collider> other) override {
        triggers += "+" + other->Object()->Name();
        story += "+" + other->Object()->Name();
        // The exchange empties warp before the move, so it works once and a later trigger does not
        // move the object again.
        if (warp) Object()->SetPosition2D(*std::exchange(warp, std::nullopt));
    }
    void OnTriggerExit(Ref<Collider> other) override {
        triggers += "-" + other->Object()->Name();
        story += "-" + other->Object()->Name();
    }
};
GLINT_COMPONENT(Feeler);

class PhysicsTest : public EngineTest {
protected:
    static void Step(int count = 1) {
        while (count-- > 0) Physics::Step(0.02f);
    }

    // With a radius of 0.2 its middle rests at y 0.2 on the floor.
    Ref<Body> Ball(Vec2 position) {
        const auto ball = Build(R"({"name": "Ball", "components": {"CircleCollider": {"radius": 0.2}, "Body": {},
                                                                   "Feeler": {}}})");
        ball->SetPosition2D(position);
        return ball->Get<Body>();
    }

    /// Its top is at y 0.
    Ref<Collider> Floor() {
        return Build(R"({"name": "Floor", "components": {"BoxCollider": {"size": [20, 1], "offset": [0, -0.5]},
                                                         "Feeler": {}}})")
            ->Get<Collider>();
    }
};

TEST_F(PhysicsTest, TheRuntimeStepsBodiesUnderGravity) {
    const Ref<Body> pebble =
        Build(R"({"name": "Pebble", "position": [0, 0, 7], "components": {"Body": {}}})")->Get<Body>();
    RunFor(1);
    EXPECT_NEAR(pebble->velocity.y, -9.81f, 0.3f);
    EXPECT_NEAR(pebble->Position().y, -4.9f, 0.3f);
    // Physics works in the plane, and the object's depth has to survive the stepping.
    EXPECT_EQ(pebble->Object()->Position().z, 7);
}

TEST_F(PhysicsTest, AKinematicBodyKeepsVelocityAndMassAndMovesOnlyWhenTold) {
    Physics::SetGravity({0, 0});
    const Ref<Body> ball = Ball({0, 0}), other = Ball({0.5f, 0});
    ball->mass = 2;
    ball->velocity = {0, 3};
    ball->kinematic = true;
    ball->AddForce({100, 0});
    Step(5);
    // Neither the velocity of 3 nor the force moves it while it is kinematic.
    EXPECT_EQ(ball->Position(), Vec2(0, 0));
    ball->MovePosition({0.2f, 0});
    Step(3);
    EXPECT_EQ(ball->Position(), Vec2(0.2f, 0));
    // The gap between the balls is 0.1. Covering 0.2 in a single step is a speed of 10, which must
    // be passed on to the other ball instead of the body just being put in its new place.
    EXPECT_GT(other->velocity.x, 5);

    ball->kinematic = false;
    ball->AddForce({-100, 0});
    Step(3);
    // A force acts for one step: -100 / 2 * 0.02 = -1, unchanged by the two steps after it. Had
    // the earlier force of 100 been kept, the two would cancel out.
    EXPECT_NEAR(ball->velocity.x, -1, 1e-5);
    EXPECT_NEAR(ball->velocity.y, 3, 1e-5);

    // A disc's inertia is half its mass times its radius squared.
    ball->AddImpulseAt({2, 0}, ball->Position() + Vec2(0, -0.2f));
    EXPECT_NEAR(ball->velocity.x, 0, 1e-5);
    Step();
    // The impulse of 2 at an arm of 0.2 gives 0.4, and the inertia is 0.5 * 2 * 0.2 * 0.2 = 0.04,
    // so it spins at 10 radians a second. The body itself counts in degrees.
    EXPECT_NEAR(Radians(ball->angularVelocity), 10, 0.05f);
}

TEST_F(PhysicsTest, ABounceReachesBothSidesAndFollowsTheSharedMaterial) {
    Physics::SetGravity({0, 0});
    const Ref<Collider> floor = Floor();
    floor->material = Resources::Load<PhysicsMaterial>("Wall");
    const Ref<Body> ball = Ball({1, 1});
    // Lets the floor be stepped with the old bounciness first, so that the change below has to
    // reach a collider already in use.
    Step();
    // Loading the same name again gives the same material, so the floor is changed through it.
    Resources::Load<PhysicsMaterial>("Wall")->bounciness = 0.5f;
    ball->velocity = {0, -16};
    Step(10);
    // 16 * 0.5, and upwards.
    EXPECT_NEAR(ball->velocity.y, 8, 1e-3);

    const Feeler &onBall = *ball->Get<Feeler>(), &onFloor = *floor->Get<Feeler>();
    ASSERT_EQ(onBall.entries.size(), 1u);
    ASSERT_EQ(onFloor.entries.size(), 1u);
    EXPECT_EQ(onBall.entries[0].other, floor);
    // Each side is told the contact from its own view: the normal points towards the one that is
    // told, and the velocity is the other's minus its own, here 0 - (-16).
    EXPECT_EQ(onBall.entries[0].normal, Vec2(0, 1));
    EXPECT_EQ(onFloor.entries[0].normal, Vec2(0, -1));
    EXPECT_EQ(onBall.entries[0].relativeVelocity, Vec2(0, 16));
    EXPECT_LT(glm::distance(onBall.entries[0].point, Vec2(1, 0)), 0.02f);
    EXPECT_EQ(onBall.exits, 1);
}

TEST_F(PhysicsTest, RestingInAConcaveCupIsOneContactThroughGrowthAndRetyping) {
    Build(R"({"name": "Cup", "components": {"PolygonCollider":
              {"points": [[0, 0], [-2, 2], [-2, -1], [2, -1], [2, 2]]}}})");
    // The walls of the cup meet at a right angle, so the ball touches both at once and rests with
    // its middle at 0.2 * sqrt(2), about 0.28.
    const Ref<Body> ball = Ball({0, 0.3f});
    const Feeler& feeler = *ball->Get<Feeler>();
    Step(50);
    const int before = feeler.stays;
    for (int i = 1; i <= 100; ++i) {
        ball->Object()->SetLocalScale(1 + 0.01f * i);
        Step();
    }
    EXPECT_EQ(feeler.entries.size(), 1u);
    // Each of the 100 steps brings exactly one stay. Growing neither ends the contact nor doubles
    // it, although the ball touches two walls.
    EXPECT_EQ(feeler.stays, before + 100);
    EXPECT_NEAR(ball->Position().y, 0.4f * std::sqrt(2.f), 0.02f);

    // The cup has no body, so once the ball is kinematic neither can be pushed and the contact
    // ends. Switching back begins a new one.
    ball->kinematic = true;
    Step();
    EXPECT_EQ(feeler.exits, 1);
    ball->kinematic = false;
    Step();
    EXPECT_EQ(feeler.entries.size(), 2u);
}

TEST_F(PhysicsTest, ASleepingBodyKeepsItsContactSilentlyUntilWoken) {
    Floor();
    const Ref<Body> ball = Ball({0, 0.21f});
    const Feeler& feeler = *ball->Get<Feeler>();
    ball->canSleep = true;
    Step(60);
    ASSERT_TRUE(ball->IsAsleep());
    const int before = feeler.stays;
    // These five steps add no stay, as the ball is asleep. The one after Wake adds the single stay
    // expected.
    Step(5);
    ball->Wake();
    Step();
    EXPECT_EQ(feeler.stays, before + 1);
    EXPECT_EQ(feeler.exits, 0);
}

TEST_F(PhysicsTest, SwitchingOffInAHandlerDropsTheRestOfItsQueuedContacts) {
    const Ref<Body> ball = Ball({0, 0.2f});
    // Both floors lie in the same place, so the ball meets them in one step and two contacts are
    // queued.
    const Ref<Collider> first = Floor(), second = Floor();
    ball->Get<Feeler>()->fragile = true;
    Step(3);
    EXPECT_EQ(ball->Get<Feeler>()->entries.size(), 1u);
    // The contact during which the ball switched itself off is still told to its other side. The
    // one with the second floor is dropped for both.
    EXPECT_EQ(first->Get<Feeler>()->entries.size(), 1u);
    EXPECT_EQ(second->Get<Feeler>()->entries.size(), 0u);
}

TEST_F(PhysicsTest, TheLayerMatrixAppliesToABodyAlreadyAtRest) {
    Floor()->Object()->SetLayer(Layers::Named("Chute"));
    const Ref<Body> ball = Ball({0, 0.21f});
    ball->Object()->SetLayer(Layers::Named("BallPool"));
    Step(30);
    EXPECT_GT(ball->Position().y, 0.19f);
    // The ball already rests on the floor, so the new layer has to be looked up for a contact that
    // exists. If it were checked just when contacts begin, the ball would stay up.
    ball->Object()->SetLayer(Layers::Named("Ball"));
    Step(30);
    EXPECT_LT(ball->Position().y, -1);
}

TEST_F(PhysicsTest, TriggersNeedNoBodyAndStayWithTheirOwnObject) {
    const auto ice = Build(R"({"name": "Ice", "components": {"BoxCollider": {}, "Feeler": {}}})");
    Build(R"({"name": "Mist", "position": [5, 0], "components": {"BoxCollider": {"trigger": true}}})");
    Step();
    const auto ball = Build(R"({"name": "Ball",
        "components": {"Body": {"kinematic": true}, "CircleCollider": {"enabled": false}, "Feeler": {}},
        "children": [{"name": "Heat", "components": {"BoxCollider": {"trigger": true, "size": 0.2}, "Feeler": {}}}]})");
    Step(2);
    ball->SetPosition2D({5, 0});
    Step(2);
    ice->SetPosition2D({5, 0.55f});
    Step(2);
    // Heat starts inside Ice, leaves it for Mist at x 5, and then Ice is moved over to it: its
    // lower edge at 0.05 lies below Heat's upper edge at 0.1.
    EXPECT_EQ(ball->Find("Heat")->Get<Feeler>()->triggers, "+Ice-Ice+Mist+Ice");
    EXPECT_EQ(ice->Get<Feeler>()->triggers, "+Heat-Heat+Mist+Heat");
    // Heat's triggers are told to Heat's object and not to the parent whose body carries it.
    EXPECT_EQ(ball->Get<Feeler>()->triggers, "");
    ball->Get<Collider>()->SetEnabled(true);
    Step();
    // Ice reaches in here as well, but it and the circle are both solid, and a trigger pair needs
    // a trigger.
    EXPECT_EQ(ball->Get<Feeler>()->triggers, "+Mist");
}

TEST_F(PhysicsTest, AStepTellsWhatABodyMetInTheOrderInWhichItMetIt) {
    struct Case {
        const char* name;
        Vec2 from, velocity;
        /// The trigger's middle and size; the floor's top is at y 0.
        Vec2 at, size;
        const char* story;
        /// A solid post in its place, put down after the floor.
        bool solid = false;
    };
    // Each ball crosses the trigger's edge and reaches the floor within one step of 0.6 units.
    const Case cases[] = {
        {"into water over the floor, which it reaches later",
         {0, 0.5f},
         {0, -30},
         {0, -0.15f},
         {4, 0.7f},
         "+Mist#Floor"},
        {"off the floor into mist beside it", {0, 0.38f}, {30, -30}, {0.75f, 0.5f}, {0.6f, 1}, "#Floor+Mist"},
        {"along the floor that it touches as the step begins",
         {0, 0.205f},
         {30, 0},
         {0.75f, 0.5f},
         {0.6f, 1},
         "#Floor+Mist"},
        // The solver stops the ball on what it meets first, and there finds it within its skin of the other.
        {"into a post, and the floor just after", {0.5f, 0.508f}, {30, -30}, {1.5f, 0.5f}, {1, 1}, "#Post#Floor", true},
        {"onto the floor, and a post just after", {0.5f, 0.492f}, {30, -30}, {1.5f, 0.5f}, {1, 1}, "#Floor#Post", true},
    };
    // In the first case the ball's lower edge starts at 0.3. It meets the mist's top at 0.2 after
    // 0.1 units and the floor after 0.3, so the mist is told first. In the last two the post is
    // 0.3 to the right and the floor 0.308 or 0.292 below, so a difference of 0.008 decides the
    // order.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Restart();
        Physics::SetGravity({0, 0});
        // The floor is built before the post, so a story told in the order of building would fail
        // the case that meets the post first.
        Floor();
        Build(fmt::format(R"({{"name": "{}", "position": [{}, {}], "components":
                             {{"BoxCollider": {{"trigger": {}, "size": [{}, {}]}}}}}})",
                          test.solid ? "Post" : "Mist", test.at.x, test.at.y, !test.solid, test.size.x, test.size.y));
        const Ref<Body> ball = Ball(test.from);
        ball->velocity = test.velocity;
        Step();
        EXPECT_EQ(ball->Get<Feeler>()->story, test.story);
    }
}

// Mist stands against a post, which throws a small ball back out of it within the step in which it went in. One that
// puts itself elsewhere as it enters the mist hears nothing more of the way that it no longer takes, nor does the post.
TEST_F(PhysicsTest, AStepTellsOfATriggerPassedWithinItAndNothingOfAWayNotTaken) {
    // The mist spans x 0.45 to 0.6, where the post begins. The ball would cover 50 * 0.02 = 1 unit
    // in the step: its front edge, at 0.05, enters the mist after 0.4 and hits the post after
    // 0.55.
    for (const bool warps : {false, true}) {
        SCOPED_TRACE(warps ? "put elsewhere" : "thrown back");
        Restart();
        Physics::SetGravity({0, 0});
        const auto post = Build(R"({"name": "Post", "position": [1.1, 0], "components": {"BoxCollider":
            {"size": [1, 4], "material": {"friction": 0, "bounciness": 1}}, "Feeler": {}}})");
        Build(R"({"name": "Mist", "position": [0.525, 0], "components":
                  {"BoxCollider": {"trigger": true, "size": [0.15, 4]}}})");
        const auto ball = Build(R"({"name": "Ball", "components": {"CircleCollider": {"radius": 0.05}, "Body": {},
                                                                   "Feeler": {}}})");
        if (warps) ball->Get<Feeler>()->warp = Vec2(0, 10);
        ball->Get<Body>()->velocity = {50, 0};
        Step();
        // When put elsewhere it still gets the "-Mist" that matches its "+Mist", but no contact
        // with the post.
        EXPECT_EQ(ball->Get<Feeler>()->story, warps ? "+Mist-Mist" : "+Mist#Post-Mist");
        Step(3);
        EXPECT_EQ(post->Get<Feeler>()->story, warps ? "" : "#Ball");
        // Thrown back, the ball and the post each hear one exit. A contact that was never told
        // must not be ended either.
        EXPECT_EQ(ball->Get<Feeler>()->exits + post->Get<Feeler>()->exits, warps ? 0 : 2);
    }
}

TEST_F(PhysicsTest, AWeldedGroupSwingsAsOneAboutItsHingeWhereverItIsPut) {
    const auto hub = Build(R"({"name": "Hub", "components": {"Body": {"gravityScale": 0, "angularDrag": 3},
                                                             "HingeJoint": {}}})");
    std::vector<Ref<Body>> pegs;
    // Twelve pegs stand every 30 degrees on a circle of radius 2, each with a body of its own,
    // held to the hub by a weld alone.
    for (int i = 0; i < 12; ++i) {
        const auto peg = SceneObject::Create("Peg", hub);
        peg->SetLocalPosition({Direction(30.f * i) * 2.f, 0});
        peg->Add<CircleCollider>()->SetRadius(0.22f);
        pegs.push_back(peg->Add<Body>());
        pegs.back()->gravityScale = 0;
        const auto weld = peg->Add<WeldJoint>();
        weld->frequency = 1000000;
        weld->connectedBody = hub->Get<Body>();
    }
    Step();
    // The pegs are children and move along with the hub. The hinge has to take the new place as
    // its own, or it would pull the group back.
    hub->SetPosition2D({3, 10});
    // The force acts at an arm of 2 from the hinge, so it turns the whole ring.
    pegs[0]->AddForceAt({0, 2200}, pegs[0]->Position());
    for (int step = 0; step < 30; ++step) {
        Step();
        // The peg is out for ten steps and must be welded in its old place when it returns, while
        // the ring has turned on.
        if (step == 10) pegs[5]->Object()->SetActive(false);
        if (step == 20) pegs[5]->Object()->SetActive(true);
        ASSERT_LT(glm::distance(hub->Position2D(), Vec2(3, 10)), 0.02f);
        for (int i = 0; i < 12; ++i) {
            ASSERT_LT(glm::distance(Vec2(pegs[i]->Object()->LocalPosition()), Direction(30.f * i) * 2.f), 0.03f);
        }
    }
    EXPECT_NEAR(hub->WorldEuler().z, 55, 15);
    // The welds and the hinge still refer to this body, so the step after it shows that they cope
    // with its end.
    DestroyNow(hub->Get<Body>());
    Step();
}

TEST_F(PhysicsTest, AHeapFallsTheSameWayInEveryRun) {
    const auto play = [&] {
        Floor();
        std::vector<Ref<Body>> balls;
        // The balls are 0.5 apart and 0.4 wide, so none overlap at the start. The small shifts
        // sideways make the pile topple, which lets the slightest difference between runs grow.
        for (int i = 0; i < 20; ++i) balls.push_back(Ball({0.03f * (i % 3), 1 + 0.5f * i}));
        Step(150);
        std::vector<Vec2> places;
        for (const Ref<Body>& ball : balls) places.push_back(ball->Position());
        return places;
    };
    const std::vector<Vec2> first = play();
    // Without it the second heap would fall onto the first.
    Restart();
    // Compared without a tolerance: each place has to come out exactly equal.
    EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace glint
