/// Owns the scene objects of a run, calls their components' per-frame hooks and carries out their destruction.
/// It is the engine's own; the game looks things up through `Scenes`.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace glint {

class Stage {
public:
    static Stage& Get();

    const std::vector<Ref<SceneObject>>& Roots() const { return _roots; }

    /// Starts the live components that have not started, and any that those bring to life.
    void RunStarts();
    void RunPhysicsStepHooks() { Run(_physicsStep, &Component::OnPhysicsStep); }
    void RunFrameHooks() { Run(_frame, &Component::OnFrame); }
    void RunLateFrameHooks() { Run(_lateFrame, &Component::OnLateFrame); }
    /// Calls `hook` for every component of every active object.
    void Announce(const std::function<void(Component&)>& hook);

    void Doom(Ref<Entity> entity, float delay);
    /// Destroys what is due and frees the memory of all that has been removed. No hook may be running.
    void Sweep();
    void Remove(Component& component);
    /// All are disabled before any hears `OnDestroy`, and all references hold until the last has heard it.
    void Remove(const std::vector<Ref<SceneObject>>& objects);
    /// Removes every root that was not kept across scenes.
    void ClearScene();
    void ClearAll();

private:
    friend class Component;
    friend class SceneObject;
    friend class SceneBuilder;

    /// The components that want one hook, by execution order and then by age.
    struct HookList {
        std::vector<Ref<Component>> components;
        bool sorted = true;
    };

    struct Doomed {
        Ref<Entity> entity;
        double due;
    };

    static void Settle(std::vector<Ref<Component>>& components);
    void Enlist(Component& component);
    void Run(HookList& list, void (Component::*hook)());
    void Finish(Component& component);
    void FinishBranch(SceneObject& object);
    void Bury(Entity& entity);
    void BuryBranch(SceneObject& object);

    std::vector<Ref<SceneObject>> _roots, _offstage;
    std::vector<Ref<Component>> _unstarted;
    HookList _physicsStep, _frame, _lateFrame;
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Entity>> _graveyard;
};

}  // namespace glint
