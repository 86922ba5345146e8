/*
 * The jet alternates between on and off through two methods that schedule each other by name, and
 * each change switches the sprite, the collider and the optional particles together.
 */
#include "elements/gadgets/steam.h"

#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"

namespace glint {

void Steam::Describe(TypeBuilder<Steam>& type) {
    type.Extends<UnbreakableObject>()
        .Field("offTime", &Steam::offTime)
        .Field("onTime", &Steam::onTime)
        .Field("eternal", &Steam::eternal)
        .Field("puffs", &Steam::puffs)
        .Method("SteamOn", &Steam::SteamOn)
        .Method("SteamOff", &Steam::SteamOff);
}

void Steam::OnStart() {
    UnbreakableObject::OnStart();
    InitializeRenderers();
    _collider = Get<Collider>();
    // The cycle opens with a pause: with `offTime` 2 and `onTime` 3 it blows from second 2 to 5,
    // then again from 7. An eternal jet never enters the cycle. The collider must be fetched
    // before this call, which switches it.
    if (!eternal) SteamOff();
}

void Steam::SteamOn() {
    SetBlowing(true);
    Schedule("SteamOff", onTime);
}

void Steam::SteamOff() {
    SetBlowing(false);
    Schedule("SteamOn", offTime);
}

void Steam::SetBlowing(bool blowing) const {
    _renderer->SetEnabled(blowing);
    _collider->SetEnabled(blowing);
    if (puffs) puffs->emitting = blowing;
}

GLINT_COMPONENT(Steam);

}  // namespace glint
