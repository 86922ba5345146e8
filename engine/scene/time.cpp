/*
 * Keeps the game, real and physics clocks of a run in one service. BeginFrame advances game and
 * real time; then NextPhysicsStep is called until it returns false, and each true result moves
 * physics time one step towards game time. The call that returns false also clears inStep, so
 * stopping earlier would leave Now and Delta answering from the physics clock.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace glint {
namespace {

/// After a stall the game slows down rather than jumping.
constexpr double LONGEST_FRAME = 1.0 / 3;
constexpr int MOST_STEPS_PER_FRAME = 32;
constexpr float SHORTEST_STEP = 1e-6f;

struct Clocks {
    double game = 0, real = 0, physics = 0, sceneLoad = 0;
    float delta = 0, realDelta = 0, scale = 1, step = 0.02f;
    int frame = 0, stepsThisFrame = 0, targetFrameRate = 60;
    bool inStep = false;
};

Clocks& State() { return World::Service<Clocks>(); }

}  // namespace

double Time::PreciseNow() { return State().inStep ? State().physics : State().game; }
float Time::Now() { return static_cast<float>(PreciseNow()); }
float Time::Delta() { return State().inStep ? State().step : State().delta; }
float Time::SinceSceneLoad() { return static_cast<float>(PreciseNow() - State().sceneLoad); }
double Time::PreciseReal() { return State().real; }
float Time::Real() { return static_cast<float>(State().real); }
float Time::RealDelta() { return State().realDelta; }
int Time::FrameCount() { return State().frame; }
float Time::Scale() { return State().scale; }
void Time::SetScale(float scale) { State().scale = std::max(0.f, scale); }
float Time::PhysicsStep() { return State().step; }
// The lower bound keeps the step above zero, since PhysicsStepFraction divides by it.
void Time::SetPhysicsStep(float seconds) { State().step = std::max(SHORTEST_STEP, seconds); }
bool Time::InPhysicsStep() { return State().inStep; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : Clocks().targetFrameRate;
}
void Time::MarkSceneLoad() { State().sceneLoad = State().game; }

float Time::PhysicsStepFraction() {
    // With game at 1.05, physics at 1.04 and a step of 0.02, the result is 0.5.
    return std::clamp(static_cast<float>(State().game - State().physics) / State().step, 0.f, 1.f);
}

void Time::BeginFrame(double realSeconds) {
    Clocks& clocks = State();
    // The cap comes before the scale: a stall of 2 s at scale 0.5 adds 1/6 s of game time, while
    // real time gains the full 2 s.
    const double delta = std::min(realSeconds, LONGEST_FRAME) * clocks.scale;
    clocks.real += realSeconds;
    clocks.realDelta = static_cast<float>(realSeconds);
    clocks.game += delta;
    clocks.delta = static_cast<float>(delta);
    clocks.stepsThisFrame = 0;
    ++clocks.frame;
}

bool Time::NextPhysicsStep() {
    Clocks& clocks = State();
    // Slow motion shrinks the step a thousandfold; the time left over from a long step is not worth catching up.
    if (clocks.stepsThisFrame++ == MOST_STEPS_PER_FRAME) clocks.physics = clocks.game;
    clocks.inStep = clocks.physics + clocks.step <= clocks.game;
    if (clocks.inStep) clocks.physics += clocks.step;
    return clocks.inStep;
}

}  // namespace glint
