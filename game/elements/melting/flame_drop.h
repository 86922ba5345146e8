/// The drop of fire that fireballs and melting tiles shed. It melts what it lands on.
#pragma once

#include <optional>

#include "core/kinds.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

class Ball;

/// Drops are pooled: each activation starts one afresh, so set its origin and paint afterwards.
class FlameDrop final : public Component, public ContactListener {
public:
    /// Where it came from.
    Ref<SceneObject> toIgnore;
    Template extinguishParticles;
    Template burnParticles;
    Ref<SceneObject> flameParticles;
    std::optional<PaintColor> paintedColor;
    Ref<Ball> parentFireball;

    static void Describe(TypeBuilder<FlameDrop>& type);

    void Die(bool extinguished);

    void OnEnable() override;
    void OnStart() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void OnPowerUpSelected(PowerUpType type);
    void OnPausePhysics(bool pause);

    float startTime = 0;
};

}  // namespace glint
