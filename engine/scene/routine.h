/// Routines: timed work written as straight code, which a component runs across frames.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace glint {

namespace detail {
struct Task;
}

/// What a routine waits for. Make one with the functions below.
struct Wait {
    enum class Phase { Frame, PhysicsStep, EndOfFrame };

    Phase phase = Phase::Frame;
    double gameTime = -1;
    double realTime = -1;
    std::function<bool()> condition = nullptr;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}
};

Wait NextFrame();
/// After this frame has been drawn.
Wait EndOfFrame();
/// After the next physics step and its contacts.
Wait NextPhysicsStep();
/// Game seconds. Like `RealSeconds` it lasts at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tests now and then once a frame. Capture only `this`, references and plain values.
Wait Until(std::function<bool()> condition);

/// Waits that keep to a beat of game time from the moment it is made: the n-th `Next` ends at the n-th beat, or with
/// the next frame once that has passed. A frame that comes late delays one wait, and the next is shorter for it.
class Beat {
public:
    explicit Beat(float seconds);

    Wait Next();

private:
    double _start;
    float _seconds;
    int _waits = 0;
};

/// The return type of a routine. Nothing runs until `Component::StartRoutine` takes it, or until another routine
/// awaits it, which runs it as part of that one. A routine takes its arguments by value, since it outlives the
/// call; for the same reason it is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return !_frame; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const {
        if (_frame && _frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// A started routine. Awaiting the handle waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait, and no further.
    void Stop() const;

    Wait operator co_await() const;

private:
    friend class Scheduler;

    std::weak_ptr<detail::Task> _task;
};

}  // namespace glint
