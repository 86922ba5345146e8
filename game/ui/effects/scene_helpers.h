/// Small components that switch things on and off in a scene.
#pragma once

#include <string>

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace glint {

class LensFlare;

/// The sun of a side branch, which sets as the level is left.
class SummerFlare final : public Component {
public:
    float initialDelay = 1;
    float duration = 2;

    static void Describe(TypeBuilder<SummerFlare>& type);

    void LightOff();

private:
    Routine Dim(Ref<LensFlare> lensFlare);
};

/// Stops its particles while they are near the left or right edge of the screen, or beyond.
class DisableParticlesByPosition final : public Component {
public:
    float minViewportPos = 0.1f, maxViewportPos = 0.9f;

    static void Describe(TypeBuilder<DisableParticlesByPosition>& type);

private:
    void OnFrame() override;

    bool emissionDisabled = false;
};

/// Emits a particle out of sight now and then, so that its material is ready when the first real burst comes.
class ForceParticleRenderMap final : public Component {
    void OnStart() override { StartRoutine(KeepWarm()); }
    Routine KeepWarm();
};

class AutoDisableAnimator final : public Component {
    void OnEnable() override;
};

/// Destroys the animator's object.
class DestroyOnStateExit : public StateBehaviour {
public:
    static void Describe(TypeBuilder<DestroyOnStateExit>&) {}

    void OnStateExit(Ref<Animator> animator, const StateInfo& state, int layer) override;
};

/// Deactivates the object of that name as it starts.
class DeactivateObject final : public Component {
public:
    std::string objectname;

    static void Describe(TypeBuilder<DeactivateObject>& type);

private:
    void OnStart() override;
};

/// A host for the routines of an object that has no component of its own.
class EmptyComponent final : public Component {};

}  // namespace glint
