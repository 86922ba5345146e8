/*
 * Runs coroutines step by step and calls component methods by name after a delay. A routine that
 * awaits leaves its handle and its wait in the running task; `Resume` goes through the tasks for
 * one phase and continues those whose wait has ended. `Stop` and `Cancel` only mark entries, which
 * the loops remove after a pass, so game code may use them in the middle of one without shifting
 * what is being counted through.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/host/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace glint {

// One started routine. The scheduler's list keeps it alive; a `RoutineHandle` has to lock its
// reference first, and reports a task that is gone as not running.
struct detail::Task {
    Ref<Component> owner;
    std::string name;
    Routine routine;
    /// Where it goes on: in the routine itself or in one that it awaits.
    std::coroutine_handle<> next;
    Wait wait;
    int waitingSinceFrame = 0;
    /// A stopped task keeps its frame until the scheduler sweeps, because it may be the one that is running.
    bool stopped = false;
};

Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {.phase = Wait::Phase::EndOfFrame}; }
Wait NextPhysicsStep() { return {.phase = Wait::Phase::PhysicsStep}; }
// The deadline is fixed when the wait is made, not when it is awaited: made at time 5 with 2
// seconds and awaited at 6, it ends at 7.
Wait Seconds(float seconds) { return {.gameTime = Time::PreciseNow() + seconds}; }
Wait RealSeconds(float seconds) { return {.realTime = Time::PreciseReal() + seconds}; }
Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

Beat::Beat(float seconds) : _start(Time::PreciseNow()), _seconds(seconds) {}

// Counts from the start and not from the last wake-up, so late frames do not add up. With a start
// of 10 and a beat of 0.5 the waits end at 10.5, 11 and 11.5, however late each was noticed.
Wait Beat::Next() { return {.gameTime = _start + static_cast<double>(_seconds) * ++_waits}; }

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    // `_running` is set only while `Run` resumes a task, so a `Wait` must be awaited from within a
    // routine that the scheduler steps. `waiter` may be a nested routine, which is then resumed
    // directly.
    detail::Task& task = *Scheduler::Get()._running;
    task.next = waiter;
    task.wait = *this;
    task.waitingSinceFrame = Time::FrameCount();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
    // The handle returned here is resumed in place of the caller. For a task that was stopped
    // during this very step it is a no-op, so the awaited routine never begins and control returns
    // to `Run`.
    if (Scheduler::Get()._running->stopped) return std::noop_coroutine();
    _frame.promise().caller = caller;
    return _frame;
}

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && !task->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto task = _task.lock()) task->stopped = true;
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

Scheduler& Scheduler::Get() { return World::Service<Scheduler>(); }

RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
    if (!routine._frame) return {};
    const auto task = std::make_shared<detail::Task>();
    task->owner = &owner;
    task->name = name;
    // Taken before the move below, which hands the frame over to the task.
    task->next = routine._frame;
    task->routine = std::move(routine);
    // Listed before its first step, so that a `Stop` for this owner from inside that step finds
    // it. The step runs before the caller gets the handle; a routine that never suspends is
    // finished by then.
    _tasks.push_back(task);
    Run(*task);
    RoutineHandle handle;
    handle._task = task;
    return handle;
}

void Scheduler::Stop(Component& owner, std::string_view name) {
    for (const auto& task : _tasks) {
        if (task->owner.Id() == owner.Id() && (name.empty() || task->name == name)) task->stopped = true;
    }
}

bool Scheduler::IsReady(const detail::Task& task, Wait::Phase phase) const {
    const Wait& wait = task.wait;
    if (task.stopped || wait.phase != phase) return false;
    // Waits for the other phases end at the next pass of that phase, which may come in the same
    // frame. Conditions and times count only in `Frame`.
    if (phase != Wait::Phase::Frame) return true;
    // A condition needs no later frame: if it holds at the next `Frame` pass, the routine goes on.
    if (wait.condition) return wait.condition();
    // A deadline already past still costs a frame: zero seconds awaited in frame 8 end in frame 9
    // at the soonest.
    return Time::FrameCount() > task.waitingSinceFrame && !(Time::PreciseNow() < wait.gameTime) &&
           !(Time::PreciseReal() < wait.realTime);
}

void Scheduler::Run(detail::Task& task) {
    // A step may start another routine, which runs nested in this one. Restoring the outer task
    // afterwards makes its next wait land in its own record.
    detail::Task* const outer = std::exchange(_running, &task);
    // Taken before the step, because the routine may destroy its owner and so empty the `Ref`. The
    // memory itself stays until the stage sweeps.
    const Component& owner = *task.owner;
    task.next.resume();
    _running = outer;
    if (!task.routine._frame.done()) return;
    task.stopped = true;
    Guarded(owner, [&] { task.routine.await_resume(); });
}

void Scheduler::Resume(Wait::Phase phase) {
    // Tasks started on the way have already had their first step.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        // Indexed, because `Start` may grow the list during a step. The task itself does not move,
        // as the list holds only pointers.
        detail::Task& task = *_tasks[i];
        if (!task.owner) task.stopped = true;
        if (task.stopped) continue;
        // Covers `IsReady` too, since a condition is game code and may throw. A task that fails is
        // stopped, or it would fail again on each pass.
        const bool sound = Guarded(*task.owner, [&] {
            if (IsReady(task, phase)) Run(task);
        });
        if (!sound) task.stopped = true;
    }
    std::erase_if(_tasks, [](const auto& task) { return task->stopped; });
}

void Scheduler::Schedule(Component& owner, std::string_view method, float delay, float period) {
    // Only a delay of exactly 0 can fire in the current frame. In frame 20 a delay of 0.001 has to
    // wait for frame 21, even if its time passes sooner.
    const int notBeforeFrame = Time::FrameCount() + (delay == 0 ? 0 : 1);
    _calls.push_back({&owner, std::string(method), Time::PreciseNow() + std::max(0.f, delay), period, notBeforeFrame});
}

void Scheduler::Cancel(const Component& owner, std::string_view method) {
    for (Call& call : _calls) {
        if (call.owner == &owner && (method.empty() || call.method == method)) call.owner = nullptr;
    }
}

bool Scheduler::IsScheduled(const Component& owner, std::string_view method) const {
    return std::ranges::any_of(
        _calls, [&](const Call& call) { return call.owner == &owner && (method.empty() || call.method == method); });
}

void Scheduler::FireDueCalls() {
    // The loop can stop at the first call that is not yet due. Calls due at the same moment keep
    // their order in the list.
    std::ranges::stable_sort(_calls, {}, &Call::due);
    const double now = Time::PreciseNow();
    for (std::size_t i = 0, count = _calls.size(); i < count && _calls[i].due <= now; ++i) {
        Call& call = _calls[i];
        Component* owner = call.owner.Get();
        if (!owner || Time::FrameCount() < call.notBeforeFrame) continue;
        // The method may schedule more calls and so move the list, which leaves `call` dangling.
        // The name is therefore copied, and the entry is brought up to date before the method
        // runs.
        const std::string method = call.method;
        if (call.period > 0) {
            // With a period of 0.5 and a due time of 3, firing at 3.2 gives 3.5 and keeps the
            // rhythm. Firing at 4.1 gives 4.1: beats missed are not made up one by one, and the
            // rhythm starts afresh from there.
            call.due = std::max(call.due + call.period, now);
        } else {
            call.owner = nullptr;
        }
        if (!owner->Call(method)) Log::Warning("{} has no method \"{}\" to call", owner->Address(), method);
    }
    std::erase_if(_calls, [](const Call& call) { return !call.owner; });
}

// Drops the tasks at once instead of marking them, so no routine may be running.
void Scheduler::Clear() {
    _tasks.clear();
    _calls.clear();
}

}  // namespace glint
