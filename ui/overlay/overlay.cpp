/*
 * On creation, keeps the overlay's object across scenes and takes the active scene's name as the
 * first loadedLevel.
 */
#include "ui/overlay/overlay.h"

#include "core/bus/messenger.h"
#include "core/events.h"
#include "engine/scene/type_builder.h"

namespace glint {

GLINT_COMPONENT(Overlay);

void Overlay::OnCreate() {
    Object()->KeepAcrossScenes();
    loadedLevel = Scenes::ActiveName();
    Messenger::MarkAsPermanent(events::LevelLoaded);
}

}  // namespace glint
