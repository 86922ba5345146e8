// A creature after its knock: the fall, the run along the floor, and the wait at the right edge.
#include "core/bus/messenger.h"
#include "elements/board.h"
#include "elements/creatures/flurrik.h"
#include "elements/events.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "flight/shot/physics_simulation.h"
#include "ui/fitting/camera_size_controller.h"

namespace glint {

namespace {

const Vec2 KNOCK_VELOCITY{0, 5.4f};
// The fall ends at a height of 4.6 or less, and the creature is then set on the floor at exactly
// 4.4.
constexpr float FLOOR_HEIGHT = 4.4f, LANDING_MARGIN = 0.2f;
/// In front of the whole board; each creature a step nearer than the one before.
constexpr float FLOOR_DEPTH = -16, DEPTH_STEP = 0.5f;
constexpr int PLACES_AT_THE_EDGE = 4;
constexpr float WIDE_EDGE = 9.8f, NARROW_EDGE = 8.8f, OFF_SCREEN = 25;
constexpr float RUN_DELAY = 0.3f, RUN_SPEED = 5;
constexpr float CHEER_TIME = 7, CHEER_STAGGER = 0.5f;
constexpr int HOPS = 6;

}  // namespace

float Flurrik::ScreenAspect() {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera, the widest supported aspect stands in.
    return camera ? camera->Aspect() : CameraSizeController::maxAspect;
}

// The upper bound is exclusive, which gives "Idle_Jump1" to "Idle_Jump6".
std::string Flurrik::RandomHop() { return "Idle_Jump" + std::to_string(Random::Cosmetic().Range(1, HOPS + 1)); }

Routine Flurrik::Fall() {
    const Vec2 start = Object()->Position2D();
    // Each position is worked out from the start and the step number, so no error adds up. A
    // creature already low enough skips the loop and lands at once.
    for (float step = 0; Object()->Position().y - FLOOR_HEIGHT > LANDING_MARGIN; ++step) {
        Object()->SetPosition({PhysicsSimulation::CalculatePosition(start, KNOCK_VELOCITY, step, -1, 1), FLOOR_DEPTH});
        co_await NextPhysicsStep();
    }
    Object()->SetPosition({start.x, FLOOR_HEIGHT, FLOOR_DEPTH});
    Messenger::Broadcast(events::FlurrikInFloor);
    startExitAnimation = true;
    // Read after the broadcast, so a listener that counts landings can include this one. Place 4
    // still stays at the edge; place 5 runs off the screen.
    const int place = Board::FlurriksInFloor();
    co_await MoveToRightAnimation(place, place > PLACES_AT_THE_EDGE);
}

Routine Flurrik::MoveToRightAnimation(int position, bool outCamera) {
    Run();
    const float edge = CameraSizeController::GetParamValue(ScreenAspect(), WIDE_EDGE, NARROW_EDGE);
    const Vec3 from = Object()->Position();
    // With an edge of 9.8, place 2 stops at x 7.8; with counter 3 its depth is -17.5.
    const Vec3 to(outCamera ? OFF_SCREEN : edge - static_cast<float>(position), from.y,
                  FLOOR_DEPTH - DEPTH_STEP * static_cast<float>(counter));
    co_await Seconds(RUN_DELAY);

    // A creature already at or beyond its place does not run, and keeps its position and depth.
    if (to.x > from.x) {
        const float duration = (to.x - from.x) / RUN_SPEED;
        for (float t = 0; t < duration && startExitAnimation; t += Time::Delta()) {
            Object()->SetPosition(Lerp(from, to, runCurve.Evaluate(t / duration)));
            co_await NextFrame();
        }
        // A run cut short by an undo must not jump to its end.
        if (startExitAnimation) Object()->SetPosition(to);
    }

    if (outCamera) {
        Destroy(Object());
    } else {
        IdleFloor();
        // From now on `Happy` and `GameWon` act on this creature; before this, a win is only
        // remembered.
        _inRight = true;
    }
}

void Flurrik::Run() { animator->Play("Jump_Out"); }

void Flurrik::IdleFloor() {
    animator->Play("RunTurn");
    _idleFloor_c = StartRoutine(IdleFloor_c(CHEER_TIME));
}

Routine Flurrik::IdleFloor_c(float firstDelay) {
    if (firstDelay > 0) co_await Seconds(firstDelay);
    if (_gameWon) {
        // Picks up a win that came during the run, now that `_inRight` lets the celebration start.
        GameWon();
        co_return;
    }
    for (;; co_await NextFrame()) {
        const StateInfo state = animator->CurrentState();
        if (state.name == "IdleFloor") animator->CrossFade("Idle", FADE);
        // `continue` still awaits the next frame, so the loop does not spin while the animator
        // idles.
        if (state.name == "Idle") continue;
        co_await Seconds(state.length + TIME_BETWEEN_HOPS);
        animator->CrossFade(RandomHop(), FADE);
    }
}

void Flurrik::Happy(Ref<Flurrik>) {
    if (!_inRight) return;
    animator->CrossFade("IdleFloor", FADE);
    _idleFloor_c.Stop();
    // Counter 0 waits 6.5 seconds and counter 3 waits 5; from counter 13 on nothing is left and
    // the wait is skipped. The old loop is stopped first, or two would drive the animator.
    _idleFloor_c = StartRoutine(IdleFloor_c(CHEER_TIME - CHEER_STAGGER * static_cast<float>(counter + 1)));
}

void Flurrik::GameWon() {
    _gameWon = true;
    // `_celebrating` keeps a repeated call from starting a second endless loop.
    if (!_inRight || _celebrating) return;
    _celebrating = true;
    StartRoutine(IdleWon());
}

Routine Flurrik::IdleWon() {
    animator->Play(RandomHop() + "_win");
    for (;; co_await NextFrame()) {
        if (!IsIn("IdleFloor")) continue;
        co_await Seconds(Random::Cosmetic().Range(1.f, 2.f));
        animator->CrossFade(RandomHop() + "_win", FADE);
        // Gives the cross-fade time to leave "IdleFloor", so the next check does not start another
        // hop at once.
        co_await Seconds(0.5f);
    }
}

}  // namespace glint
