/// A board with its frame, a camera and a loaded cannon, but no level controller.
#pragma once

#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/events.h"
#include "tests/elements/board_test.h"

namespace glint {

class FlightTest : public BoardTest {
protected:
    FlightTest() {
        stage = Build(R"({"name": "Camera", "tag": "MainCamera", "position": [0, 9.98, -20],
                          "components": {"Camera": {"orthographicSize": 5.762}}})")
                    ->Components()[0];
        frame = Instantiate(Template::Load("Shell/Frame"));
        cannon = Instantiate(Template::Load("Shell/Cannon"))->Get<Cannon>();
        Messenger::AddListener(events::BallConverted, stage.Get(), [this](Ref<Ball> old, Ref<Ball> heir) {
            if (old == ball) ball = heir;
        });
        RunFrames(2);
    }

    void Load(int balls) {
        cannon->Initialize(balls);
        RunFor(balls * cannon->pool->timeBetweenSpawns + 0.3f);
    }

    /// Makes it `ball`, which follows conversions. With no bounces it goes straight to the engine.
    Ref<Ball> Throw(const std::string& kind, Vec2 from, Vec2 velocity, int bounces = 1) {
        ball = Instantiate(Template::Load("Balls/" + kind))->Get<Ball>();
        ball->Launch(from, velocity, bounces);
        return ball;
    }

    void RunStep() { runtime->Frame(Time::PhysicsStep()); }

    /// Something that lasts the test, to listen with.
    Ref<Component> stage;
    /// The walls, the holes and their covers.
    Ref<SceneObject> frame;
    Ref<Cannon> cannon;
    Ref<Ball> ball;
};

}  // namespace glint
