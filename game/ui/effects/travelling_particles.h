/// Effects that fly across the screen and announce their arrival.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace glint {

/// Swoops from the board to a counter, broadcasts `TravellingParticlesArrived`, and deactivates once it has died out.
class TravellingParticles final : public Component {
public:
    float duration = 1;

    static void Describe(TypeBuilder<TravellingParticles>& type);

    void Travel(Vec3 origin, Vec3 destination) { StartRoutine(Fly(origin, destination)); }

private:
    Routine Fly(Vec2 origin, Vec2 destination);
};

/// Flies straight to `destination` as soon as it has one, and broadcasts `TravelParticleArrived`.
class TravelParticle final : public Component {
public:
    Ref<SceneObject> destination;
    float timeToDestination = 1;
    /// Real seconds from its arrival to its destruction; with 0 it stays.
    float timeToDie = 1;
    /// Goes with the broadcast.
    std::string particleInfo;
    /// Grows by `scaleFactor` on the way.
    bool scale = false;
    float scaleFactor = 1;
    /// Starts slowly.
    bool smooth = false;
    bool paused = false;

    static void Describe(TypeBuilder<TravelParticle>& type);

    void Resume() { paused = false; }

private:
    void OnFrame() override;
    void Advance();
    void Arrive();

    float _elapsedTime = 0;
    std::optional<float> _deathTime;
    Vec3 origin, originScale;
};

}  // namespace glint
