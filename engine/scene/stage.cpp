/*
 * Calls the components' hooks in execution order and destroys objects in steps. `Doom` notes what
 * is to go, `Remove` disables it, lets it hear `OnDestroy` and moves it to the graveyard, and
 * `Sweep` frees the memory. Because any hook may add or destroy objects, the loops run over copies
 * or fixed counts and test each reference just before use.
 */
#include "engine/scene/stage.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

int ExecutionOrder(const Ref<Component>& component) { return component ? component->Type().executionOrder : 0; }

}  // namespace

Stage& Stage::Get() { return World::Service<Stage>(); }

void Stage::Settle(std::vector<Ref<Component>>& components) {
    std::ranges::stable_sort(components, {}, ExecutionOrder);
    for (const Ref<Component>& component : components) {
        if (component) component->Settle();
    }
}

void Stage::Enlist(Component& component) {
    // A component enlisted twice before its start stands in this list twice; `RunStarts` passes
    // over the second entry because `_started` is set by then.
    if (!component._started) _unstarted.push_back(&component);
    // The hook lists are joined once only. A component that is not live stays in them and is
    // passed over by `Run`.
    if (std::exchange(component._listed, true)) return;
    const auto add = [&](HookList& list) {
        list.components.push_back(&component);
        list.sorted = false;
    };
    if (component._type->wantsPhysicsStep) add(_physicsStep);
    if (component._type->wantsFrame) add(_frame);
    if (component._type->wantsLateFrame) add(_lateFrame);
}

void Stage::RunStarts() {
    while (!_unstarted.empty()) {
        // Takes the list away before going through it, so that components brought to life by
        // `OnStart` gather in a new one, which the outer loop handles next.
        auto batch = std::exchange(_unstarted, {});
        std::ranges::stable_sort(batch, {}, ExecutionOrder);
        for (const Ref<Component>& ref : batch) {
            Component* component = ref.Get();
            // The order of the tests matters: a component that is not live must not be marked as
            // started, or it would miss `OnStart` when it is enlisted again.
            if (!component || !component->_live || std::exchange(component->_started, true)) continue;
            Guarded(*component, [&] { component->OnStart(); });
        }
    }
}

void Stage::Run(HookList& list, void (Component::*hook)()) {
    std::erase(list.components, nullptr);
    // The flag is set before the hooks run. One that enlists a component clears it again, and the
    // next run sorts.
    if (!std::exchange(list.sorted, true)) std::ranges::stable_sort(list.components, {}, ExecutionOrder);
    // The count is fixed, so components added by a hook wait for the next run. Indexing allows for
    // the list being moved as it grows.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component* component = list.components[i].Get();
        if (component && component->_live && component->_started) Guarded(*component, [&] { (component->*hook)(); });
    }
}

void Stage::Announce(const std::function<void(Component&)>& hook) {
    // Gathers all listeners before the first call, because a hook may change the very tree being
    // walked.
    std::vector<Ref<Component>> listeners;
    for (const Ref<SceneObject>& root : _roots) {
        if (!root->IsActive()) continue;
        const auto below = root->GetAllInChildren<Component>();
        listeners.insert(listeners.end(), below.begin(), below.end());
    }
    for (const Ref<Component>& listener : listeners) {
        if (Component* component = listener.Get()) Guarded(*component, [&] { hook(*component); });
    }
}

void Stage::Doom(Ref<Entity> entity, float delay) {
    // Without a delay the due time is 0, which the next sweep finds already past. A delay of 2 at
    // time 5 gives 7.
    if (entity) _doomed.push_back({entity, delay > 0 ? Time::PreciseNow() + delay : 0});
}

void Stage::Sweep() {
    // Destroy hooks may doom more, which this same loop then reaches.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        // A copy, because hooks run by `Remove` may doom more and move the list.
        const auto [entity, due] = _doomed[i];
        if (due > Time::PreciseNow()) continue;
        if (const auto component = entity.As<Component>()) Remove(*component);
        if (const auto object = entity.As<SceneObject>()) Remove({object});
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.entity; });
    // Emptied through a temporary, so a destructor that buries something adds to a fresh list and
    // not to the one being cleared.
    std::exchange(_graveyard, {}).clear();
}

void Stage::Finish(Component& component) {
    // Makes sure that `OnDestroy` runs once at most, even if the hook itself asks for the
    // component's removal.
    if (std::exchange(component._ending, true)) return;
    component.StopAllRoutines();
    component.Settle();
    // A component that was never created does not hear of its end.
    if (component._created) Guarded(component, [&] { component.OnDestroy(); });
}

void Stage::Remove(Component& component) {
    if (component._ending) return;
    Finish(component);
    std::erase(component._object->_components, &component);
    Bury(component);
}

void Stage::Remove(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<SceneObject>> ending;
    for (const Ref<SceneObject>& object : objects) {
        // Also filters duplicates: an object listed twice is taken once.
        if (!object || std::exchange(object->_ending, true)) continue;
        ending.push_back(object);
        object->SettleActivity();
    }
    for (const Ref<SceneObject>& object : ending) {
        if (object) FinishBranch(*object);
    }
    for (const Ref<SceneObject>& object : ending) {
        // If the list holds both a parent and its child, burying the parent's branch may already
        // have retired the child, whose reference is then empty.
        if (!object) continue;
        // Must take the object out of the roots, or the loops in `ClearScene` and `ClearAll` would
        // find it again and not end.
        object->Detach();
        BuryBranch(*object);
    }
}

void Stage::FinishBranch(SceneObject& object) {
    for (const Ref<Component>& component : std::vector(object._components)) {
        if (component) Finish(*component);
    }
    for (const Ref<SceneObject>& child : std::vector(object._children)) {
        if (child) FinishBranch(*child);
    }
}

void Stage::Bury(Entity& entity) {
    // An entity already retired must not enter the graveyard a second time, or it would be deleted
    // twice.
    if (!Ref(&entity)) return;
    entity.Retire();
    _graveyard.emplace_back(&entity);
}

void Stage::BuryBranch(SceneObject& object) {
    // The list is emptied before its members are buried, so the retired object keeps no references
    // to them.
    for (const Ref<SceneObject>& child : std::exchange(object._children, {})) BuryBranch(*child);
    for (const Ref<Component>& component : std::exchange(object._components, {})) Bury(*component);
    Bury(object);
}

void Stage::ClearScene() {
    // What the departing scene creates on its way out leaves with it.
    for (;;) {
        auto leaving = _roots;
        std::erase_if(leaving, [](const Ref<SceneObject>& root) { return root->_persistent; });
        if (leaving.empty()) break;
        Remove(leaving);
    }
    Sweep();
}

void Stage::ClearAll() {
    while (!_roots.empty()) Remove(std::vector(_roots));
    // Follows the roots, including the persistent ones that `ClearScene` spares. The scheduler is
    // cleared after the last destroy hook, so whatever those hooks scheduled goes too.
    Remove(std::vector(_offstage));
    Scheduler::Get().Clear();
    Sweep();
}

}  // namespace glint
