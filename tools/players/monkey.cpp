/*
 * Plays blindly until its time is up: each round picks one random action, carries it out through
 * the driver, then pauses for a random while. The choices and pauses come from the caller's random
 * stream.
 */
#include "tools/players/monkey.h"

#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/game_state.h"

namespace glint {
namespace {

Vec2 Anywhere(RandomStream& random) {
    // Drawn in its own statement because C++ leaves the order of arguments open; the stream's
    // first value must go to x.
    const float x = random.Value();
    return PointAt(x, random.Value());
}

Vec2 SomewhereTempting(RandomStream& random) {
    const std::vector<Clickable> clickables = Clickables();
    return !clickables.empty() && random.Value() < 0.5f ? random.Pick(clickables).pixel : Anywhere(random);
}

void DoSomething(Driver& driver, RandomStream& random) {
    const int roll = random.Range(0, 100);
    const float seconds = random.Range(0.05f, 0.8f);
    if (roll < 6) return driver.PressKey(Key::Escape);
    if (roll < 12) return driver.Hold(Anywhere(random), seconds * 2);
    const Vec2 point = SomewhereTempting(random);
    if (roll < 35) return driver.Drag(point, Anywhere(random), seconds);
    driver.Tap(point);
    if (roll < 45) driver.Tap(point);
}

}  // namespace

void PlayAsMonkey(Driver& driver, float seconds, RandomStream& random) {
    // The clock is read only between rounds, so the last action and pause may overrun the end.
    for (const double end = Time::PreciseReal() + seconds; Time::PreciseReal() < end;) {
        DoSomething(driver, random);
        // Mostly hasty, now and then patient enough to see something through.
        driver.Wait(3 * std::pow(random.Value(), 5.f));
    }
}

}  // namespace glint
