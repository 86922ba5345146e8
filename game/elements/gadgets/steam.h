/// A jet of steam that comes and goes. While it is on, balls that touch it evaporate.
#pragma once

#include "elements/base/unbreakable_object.h"

namespace glint {

class ParticleSystem;

class Steam final : public UnbreakableObject {
public:
    float offTime = 0, onTime = 0;
    /// Always on.
    bool eternal = false;
    /// Emits while it is on.
    Ref<ParticleSystem> puffs;

    static void Describe(TypeBuilder<Steam>& type);

    /// Each schedules the other.
    void SteamOn();
    void SteamOff();
    void OnStart() override;

private:
    void SetBlowing(bool blowing) const;

    Ref<Collider> _collider;
};

}  // namespace glint
