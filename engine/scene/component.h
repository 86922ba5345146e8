/// The base of all behaviour: a component sits on a scene object and is called at the moments of its life.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace glint {

/// A concrete component names itself once, in its .cpp, with `GLINT_COMPONENT` (type_builder.h).
/// An exception that leaves a hook, routine or call by name is logged with the object's path, and the game goes on.
class Component : public Entity {
public:
    Ref<SceneObject> Object() const { return _object; }
    const TypeInfo& Type() const { return *_type; }
    /// The type and the object's path, for messages.
    std::string Address() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return _live; }
    bool HasStarted() const { return _started; }

    /// Another component of the same object, or none.
    template <class T>
    Ref<T> Get() const {
        return _object->Get<T>();
    }

    /// Runs the routine at once to its first wait. It dies with this component or when the object is deactivated,
    /// but not when the component is merely disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    /// Stops every routine that was started under that name.
    void StopRoutines(std::string_view name);
    void StopAllRoutines();
    /// A routine that only waits and then acts.
    RoutineHandle After(float seconds, std::function<void()> action);

    /// Calls a method of the type table now, starting it under its name if it is a routine. False if there is none.
    bool Call(std::string_view method, const Argument& argument = {});
    /// Calls a method of the type table after that many game seconds, also when the object is inactive by then.
    void Schedule(std::string_view method, float delay);
    void ScheduleRepeating(std::string_view method, float delay, float period);
    void CancelScheduled(std::string_view method);
    void CancelAllScheduled();
    bool IsScheduled(std::string_view method) const;

    FieldView FindField(std::string_view name);
    /// Takes the values of the fields that this exact type declares from another component of the same type.
    void CopyDeclaredFields(const Component& from);

    /// Once, when the object is first active, even if this component is disabled. Its fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, some time after the first `OnEnable` and before the first `OnFrame`.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After routines and animators.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that had its `OnCreate`.
    virtual void OnDestroy() {}

    /// A new scene has replaced the last. Its components have been created and have not started.
    virtual void OnSceneLoaded() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// An animator or `CopyDeclaredFields` has written to fields directly.
    virtual void OnFieldsChanged() {}
    /// The object's place in the world has changed, for the first time since anyone last read it. Comes only while
    /// live, and in the middle of the change: take a note, and read the transform later.
    virtual void OnTransformChanged() {}

private:
    friend class SceneObject;
    friend class Stage;

    /// Runs whichever of the create, enable and disable hooks the present state calls for.
    void Settle();

    SceneObject* _object = nullptr;
    const TypeInfo* _type = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _listed = false;
    bool _ranRoutines = false;
    bool _ending = false;
};

void ReportException(const Component& where, const std::exception& error);

/// Runs code on a component's behalf; an exception is logged and gives false.
template <class Action>
bool Guarded(const Component& component, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        ReportException(component, error);
        return false;
    }
}

/// Removes the component at the end of the frame, or of the one in which the delay runs out. None is harmless.
void Destroy(Ref<Component> component, float delay = 0);
/// Removes it now. Its memory still lasts the frame, so it may be the caller.
void DestroyNow(Ref<Component> component);

/// Calls `action` with each component of the object that implements the mix-in `Listener`, enabled or not.
template <class Listener, class Action>
void Notify(const SceneObject& object, Action&& action) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].Get();
        if (auto* listener = dynamic_cast<Listener*>(component)) Guarded(*component, [&] { action(*listener); });
    }
}

}  // namespace glint
