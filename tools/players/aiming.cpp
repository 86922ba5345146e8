#include "tools/players/aiming.h"

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "flight/cannon/cannon.h"
#include "play/controller/game_controller.h"
#include "tools/playtest/driver.h"

namespace glint {
namespace {

constexpr float CLOSE_ENOUGH_DEGREES = 0.05f;
constexpr int MOST_FRAMES = 240;
constexpr int FRAMES_BEFORE_GIVING_UP = 20;
/// The turn that one frame of dragging aims for is at most this, and at most this share of what is left.
constexpr float BRISKEST_TURN = 12, SHARE_PER_FRAME = 0.6f;
/// In picture widths a frame.
constexpr float SLOWEST_DRAG = 1e-5f, FASTEST_DRAG = 0.05f;

/// Clear of the buttons, and with room to drag either way.
Vec2 OpenBoard() { return PointAt(0.5f, 0.45f); }

}  // namespace

// The cannon's gain depends on the finger's speed and history, so the finger learns it as it goes, as a person's does.
bool AimAt(Driver& driver, float degrees) {
    if (!GameController::instance) return false;
    const Ref<Cannon> cannon = GameController::instance->cannon;
    const auto error = [&] { return degrees - cannon->Angle(); };
    if (std::abs(error()) <= CLOSE_ENOUGH_DEGREES) return true;

    const float width = static_cast<float>(Screen::Width());
    const float start = cannon->Angle();
    Vec2 finger = OpenBoard();
    InputFeed::Press(finger);
    driver.Frame();
    float speed = FASTEST_DRAG / 2;
    for (int frame = 0; frame < MOST_FRAMES && cannon; ++frame) {
        if (frame == FRAMES_BEFORE_GIVING_UP && cannon->Angle() == start) break;
        if (std::abs(error()) <= CLOSE_ENOUGH_DEGREES) {
            if (cannon->RotatorAngularSpeed == 0) break;
            driver.Frame();
            continue;
        }
        const float before = cannon->Angle();
        finger.x += Sign(error()) * speed * width;
        InputFeed::Move(finger);
        driver.Frame();
        if (!cannon) break;
        const float wanted = std::min(std::abs(error()) * SHARE_PER_FRAME, BRISKEST_TURN);
        const float correction = wanted / std::max(std::abs(cannon->Angle() - before), 1e-4f);
        speed = std::clamp(speed * std::clamp(std::sqrt(correction), 0.1f, 1.5f), SLOWEST_DRAG, FASTEST_DRAG);
    }
    InputFeed::Release(finger);
    driver.Frame();
    driver.WaitUntil([&] { return !cannon || cannon->RotatorAngularSpeed == 0; }, 1);
    return cannon && std::abs(error()) <= 10 * CLOSE_ENOUGH_DEGREES;
}

bool Fire(Driver& driver) {
    constexpr float SECONDS_TO_LEAVE = 0.6f;
    const int asked = Time::FrameCount();
    driver.Tap(OpenBoard());
    return driver.WaitUntil([&] { return driver.LastBroadcastFrame("BallShot") > asked; }, SECONDS_TO_LEAVE);
}

}  // namespace glint
