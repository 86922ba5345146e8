/// A board test inside the frame, with real balls and an undo.
#pragma once

#include "flight/balls/ball.h"
#include "flight/events.h"
#include "tests/elements/board_test.h"

namespace glint {

/// How a thrown ball flies: by the closed form, as after a shot, or as a rigid body.
enum class Flight { Computed, Engine };

class GadgetTest : public BoardTest {
protected:
    GadgetTest() { RunFrames(); }

    /// Weightless, so that it goes where it is aimed.
    Ref<Ball> Throw(Vec2 from, Vec2 velocity, const std::string& kind = "normal", Flight flight = Flight::Computed) {
        const Ref<SceneObject> object = Instantiate(Template::Load("Balls/" + kind), Vec3(from, 0));
        const Ref<Ball> ball = object->Get<Ball>();
        ball->gravityScale = 0;
        ball->Launch(from, velocity, flight == Flight::Computed ? 3 : 0);
        Messenger::Broadcast(events::BallInScene, object);
        return ball;
    }

    /// Throws a ball down on that place from a little above, and takes it away after the bounce.
    void Strike(Vec2 place, const std::string& kind = "normal", std::optional<PaintColor> paint = {}) {
        const Ref<Ball> ball = Throw(place + Vec2(0, 1.2f), {0, -9}, kind);
        if (paint) ball->Paint(*paint);
        RunFor(0.25f);
        for (const Ref<Ball>& left : Scenes::FindAll<Ball>()) left->Die();
        RunFrames();
    }

    void TakeSnapshot() { _caretaker->SaveMementos(); }
    /// Restores what the undo sweep would.
    void Undo() {
        for (const auto& memento : _caretaker->GetLastMemento()) {
            const Ref<CollisionableObject> element = memento->originator.As<CollisionableObject>();
            if (element && element->HasChangedSince(*memento)) element->RestoreFromMemento(*memento);
        }
    }

    Ref<SceneObject> frame = Instantiate(Template::Load("Shell/Frame"));

private:
    Ref<Caretaker> _caretaker = SceneObject::Create("Undo")->Add<Caretaker>();
};

inline bool IsNear(Vec2 a, Vec2 b, float tolerance = 0.05f) { return glm::distance(a, b) <= tolerance; }

}  // namespace glint
