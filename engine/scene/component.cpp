/*
 * Carries a component through its life and passes its routines, timed calls and calls by name on
 * to the scheduler and the type table. `Settle` is the centre of it: it compares the enabled flag
 * and the object's state with what the component was last told, and runs the hooks that make up
 * the difference. Hooks run guarded, so an exception in one does not undo the state already
 * recorded.
 */
#include "engine/scene/component.h"

#include "engine/host/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace glint {
namespace {

// Both parameters are taken by value, so the coroutine keeps them after the caller has returned.
Routine WaitThenAct(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

std::string Component::Address() const { return fmt::format("{} on \"{}\"", _type->name, _object->Path()); }

void ReportException(const Component& where, const std::exception& error) {
    Log::Write(LogKind::Exception, fmt::format("{}: {}", where.Address(), error.what()), where.Address());
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before creation only the flag is kept, so that setting it cannot bring on `OnCreate` early;
    // the `Settle` that creates the component reads it.
    if (_created) Settle();
}

void Component::Settle() {
    if (!_created && !_ending && _object->IsActive()) {
        // Set before the hook, since `OnCreate` may call `SetEnabled` and so come back here; it
        // must not run twice.
        _created = true;
        Guarded(*this, [&] { OnCreate(); });
    }
    // Read after `OnCreate`, which may have changed it: a component that disables itself there
    // gets neither `OnEnable` nor `OnDisable`.
    const bool live = _enabled && !_ending && _object->IsActive();
    if (live == _live) return;
    // Also recorded before its hook, so that a component which disables itself in `OnEnable` gets
    // its `OnDisable`.
    _live = live;
    if (live) Stage::Get().Enlist(*this);
    Guarded(*this, [&] { live ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    if (_ending || !_object->IsActive()) return {};
    _ranRoutines = true;
    return Scheduler::Get().Start(*this, std::move(routine), name);
}

void Component::StopRoutines(std::string_view name) {
    // Routines started without a name carry an empty one; an empty name here stops nothing.
    if (!name.empty()) Scheduler::Get().Stop(*this, name);
}

void Component::StopAllRoutines() {
    // The flag spares the scheduler a search when no routine was started since the last stop.
    if (std::exchange(_ranRoutines, false)) Scheduler::Get().Stop(*this);
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(WaitThenAct(seconds, std::move(action)));
}

bool Component::Call(std::string_view method, const Argument& argument) {
    // Stays true if the method throws, because the assignment below is then skipped although the
    // method was found.
    bool found = true;
    Guarded(*this, [&] {
        Routine routine;
        // The cast gives the start of the whole object, which can differ from `this` when a class
        // has several bases, as `WorldText` has.
        found = _type->Call(dynamic_cast<void*>(this), method, argument, routine);
        StartRoutine(std::move(routine), method);
    });
    return found;
}

// A period of 0 means a single call.
void Component::Schedule(std::string_view method, float delay) { ScheduleRepeating(method, delay, 0); }

void Component::ScheduleRepeating(std::string_view method, float delay, float period) {
    Scheduler::Get().Schedule(*this, method, delay, period);
}

void Component::CancelScheduled(std::string_view method) { Scheduler::Get().Cancel(*this, method); }
void Component::CancelAllScheduled() { Scheduler::Get().Cancel(*this); }
bool Component::IsScheduled(std::string_view method) const { return Scheduler::Get().IsScheduled(*this, method); }

FieldView Component::FindField(std::string_view name) { return _type->FindField(dynamic_cast<void*>(this), name); }

void Component::CopyDeclaredFields(const Component& from) {
    // The types must be identical, not merely related, since both objects are about to be read
    // through one type table.
    if (from._type != _type) throw std::logic_error(Address() + " cannot copy the fields of " + from.Address());
    _type->CopyDeclared(dynamic_cast<void*>(this), dynamic_cast<const void*>(&from), Remap());
    OnFieldsChanged();
}

void Destroy(Ref<Component> component, float delay) { Stage::Get().Doom(component, delay); }

void DestroyNow(Ref<Component> component) {
    if (component) Stage::Get().Remove(*component);
}

}  // namespace glint
