/*
 * Fixes the order of work within a frame: time, scene loads, input, physics, frame hooks, timed
 * calls and routines, animators, late hooks, layout and drawing. Pending starts are run again
 * between these stages, so that components created in one are started before the next begins.
 * Destroyed things are swept out twice, before layout and after the end-of-frame routines.
 */
#include "engine/runtime.h"

#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "engine/input/gestures.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/picking.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/input_dispatcher.h"

namespace glint {

Runtime::Runtime(const HostSettings& settings) {
    Application::Configure(settings);
    Random::Seed(settings.seed);
}

Runtime::~Runtime() {
    // The quit hooks run while the objects still exist; only then is the stage cleared.
    Stage::Get().Announce(&Component::OnApplicationQuit);
    Stage::Get().ClearAll();
    Preferences::Retry();
}

void Runtime::Frame(double realSeconds, const std::function<void()>& draw) {
    Stage& stage = Stage::Get();
    Scheduler& scheduler = Scheduler::Get();

    Time::BeginFrame(realSeconds);
    Scenes::FinishLoads(SceneMode::Single);
    stage.RunStarts();

    InputFeed::BeginFrame(Time::RealDelta());
    InputDispatcher::DispatchFrame();
    Gestures::Get().Recognize();
    Picking::DispatchPresses();

    stage.RunStarts();
    while (Time::NextPhysicsStep()) StepPhysics();

    stage.RunFrameHooks();
    stage.RunStarts();

    // Comes after the frame hooks, so components that arrive here get their first `OnFrame` in the
    // next frame, whereas a scene that replaces the last is in place before this frame's hooks.
    Scenes::FinishLoads(SceneMode::Additive);
    scheduler.FireDueCalls();
    scheduler.Resume(Wait::Phase::Frame);
    stage.RunStarts();

    Animator::AdvanceAll();

    stage.RunStarts();
    stage.RunLateFrameHooks();
    stage.RunStarts();
    // What was destroyed during this frame is not drawn once more.
    stage.Sweep();

    // Waits until hooks, routines and animators have made their changes, so that drawing sees this
    // frame's layout.
    Canvas::LayOutAll();

    if (draw) draw();
    // Resumes even when nothing was drawn, so routines behave alike with and without a window.
    scheduler.Resume(Wait::Phase::EndOfFrame);
    stage.Sweep();
    Preferences::Flush();
}

void Runtime::StepPhysics() {
    Stage::Get().RunPhysicsStepHooks();
    Physics::Step(Time::Delta());
    // Routines that wait for a physics step see its result, while the hooks above act before it.
    Scheduler::Get().Resume(Wait::Phase::PhysicsStep);
    Stage::Get().RunStarts();
}

void Runtime::SetPaused(bool paused) {
    // Stores the new state and leaves if it is the old one, so the hooks hear only of changes.
    if (std::exchange(_paused, paused) == paused) return;
    Stage::Get().Announce([paused](Component& component) { component.OnApplicationPause(paused); });
    Preferences::Retry();
}

}  // namespace glint
