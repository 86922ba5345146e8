/*
 * Listens to the engine's gestures and passes taps on through the message bus, so receivers need
 * no link to this component.
 */
#include "map/scroll/map_gestures_handler.h"

#include "core/bus/messenger.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"
#include "flight/events.h"

namespace glint {

GLINT_COMPONENT(MapGesturesHandler);

void MapGesturesHandler::OnCreate() { Gestures::Get().tapped.Connect(this, &MapGesturesHandler::OnTap); }

void MapGesturesHandler::OnTap(const Gesture& tap) {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the tap is still sent, with a default point.
    Messenger::Broadcast(events::Tap, camera ? camera->ScreenToWorld({tap.position, 0}) : Vec3());
}

}  // namespace glint
