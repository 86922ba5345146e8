/*
 * Signs the participant up for snapshots, and hides or shows all that is drawn for it.
 */
#include "elements/undo/originator.h"

#include "core/bus/messenger.h"
#include "elements/base/sprite_mesh_renderer.h"
#include "elements/events.h"
#include "engine/render/particles/particle_system.h"

namespace glint {

void Originator::OnStart() { Messenger::AddListener(events::SaveToMemento, this, &Originator::OnSaveToMemento); }

// Renderers are sought under `LookRoot`, which a subclass may narrow, but particles under the
// whole object.
void Originator::HideRenderers() {
    for (const Ref<Renderer>& renderer : LookRoot()->GetAllInChildren<Renderer>()) SetOpacity(*renderer, 0);
    for (const Ref<ParticleSystem>& particles : Object()->GetAllInChildren<ParticleSystem>()) particles->Pause();
}

void Originator::ShowRenderers() {
    for (const Ref<Renderer>& renderer : LookRoot()->GetAllInChildren<Renderer>()) {
        // A renderer that is not revealed keeps the opacity it has.
        if (IsRevealed(*renderer)) SetOpacity(*renderer, 1);
    }
    for (const Ref<ParticleSystem>& particles : Object()->GetAllInChildren<ParticleSystem>()) particles->Play();
}

}  // namespace glint
