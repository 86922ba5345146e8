/*
 * Takes the gestures from the input system, decides whose they are, and passes the board's share
 * on to the bus. A touch first has to belong to the board and not to a dialog, then the state of
 * drag, bomb and focus picks the event, and last `Allows` checks it against the control switch and
 * the filter. That state comes from other bus events and is kept between gestures. The order of
 * finger down, gesture and finger up matters, because the flags for the present touch are reset
 * only when a first finger goes down.
 */
#include "flight/input/gestures_handler.h"

#include <utility>

#include "core/bus/messenger.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/input_dispatcher.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "ui/dialogs/ui_controller.h"

namespace glint {
namespace {

/// The tap that closes a dialog must not also fire.
constexpr float FOCUS_DELAY = 0.1f;

Vec3 WorldPointOf(const Gesture& gesture) { return Camera::Main()->ScreenToWorld({gesture.position, 0}); }

}  // namespace

GLINT_COMPONENT(GesturesHandler);

void GesturesHandler::OnStart() {
    Gestures& gestures = Gestures::Get();
    gestures.dragged.Connect(this, &GesturesHandler::OnDrag);
    gestures.tapped.Connect(this, &GesturesHandler::OnTap);
    gestures.longPressed.Connect(this, &GesturesHandler::OnLongPress);
    gestures.fingerDown.Connect(this, &GesturesHandler::OnFingerDown);
    gestures.fingerUp.Connect(this, &GesturesHandler::OnFingerUp);

    // Control starts switched off, so no gesture event goes out through `SendBroadcast` before
    // this one arrives with true.
    Messenger::AddListener(events::EnableControl, this, [this](bool enabled) { _enabled = enabled; });
    Messenger::AddListener(events::FilterMessages, this, &GesturesHandler::OnFilterMessages);
    Messenger::AddListener(events::BombDrag, this, [this] { _draggingBomb = true; });
    Messenger::AddListener(events::BombDragFinished, this, [this] { _draggingBomb = false; });
    Messenger::AddListener(events::CannonLoseFocus, this, &GesturesHandler::OnCannonLoseFocus);
}

void GesturesHandler::OnFrame() {
    // Recorded at the press, since the widget under the finger may be gone by the time the tap is
    // recognised.
    if (Input::PointerPressed()) _overInterface = IsPointerOverInterface();
    // A resting touch makes no gesture, and a dialog may come and go above it before it does.
    if (!Input::Touches().empty()) TouchIsTheBoards();
}

bool GesturesHandler::TouchIsTheBoards() {
    if (!_underDialog && UIController::IsDialogUp()) {
        _underDialog = true;
        // Whatever follows the finger lets go of it here, also while the board takes no input, as under the pause.
        if (std::exchange(_boardHeldDown, false)) Messenger::Broadcast(events::FingerUp);
    }
    return !_underDialog;
}

// Only the first touch is looked up; without touches, the selection alone decides.
bool GesturesHandler::IsPointerOverInterface() {
    const Ref<InputDispatcher> dispatcher = InputDispatcher::Current();
    if (!dispatcher) return false;
    return dispatcher->Selected() || (!Input::Touches().empty() && dispatcher->IsOverInterface(Input::Touches()[0].id));
}

void GesturesHandler::OnDrag(const Gesture& gesture) {
    // Progress counts only after a drag's beginning has been seen, and a finger that hasn't moved
    // sends nothing.
    if (gesture.state == GestureState::InProgress && (!_dragging || gesture.delta == Vec2(0))) return;
    // Updated before the dialog is considered, so a drag that ends under one doesn't leave the
    // flag set and block later shots.
    _dragging = gesture.state != GestureState::Ended;
    if (!_dragging || !TouchIsTheBoards()) return;

    // A bomb being dragged takes precedence, even while the cannon has lost its focus.
    if (_draggingBomb) {
        SendBroadcast(events::BombMoved, WorldPointOf(gesture));
    } else if (!_loseFocus) {
        SendBroadcast(events::FingerMoved, {gesture.delta, 0});
    }
}

void GesturesHandler::OnTap(const Gesture& gesture) {
    // The dialog's buttons answer a tap first, and may just have opened or closed the dialog.
    if (!TouchIsTheBoards()) return;
    // Only the shot depends on these conditions. `Tap` goes out as well after a shot, and also for
    // a tap on the interface.
    if (!_dragging && !_overInterface && !_loseFocus) SendBroadcast(events::Shoot);
    SendBroadcast(events::Tap, WorldPointOf(gesture));
}

void GesturesHandler::OnLongPress(const Gesture&) {
    if (TouchIsTheBoards()) SendBroadcast(events::LongPress);
}

void GesturesHandler::OnFingerDown(const FingerEvent&) {
    // A second finger joins the first one's touch.
    if (Input::Touches().size() <= 1) _underDialog = _boardHeldDown = false;
    // If a dialog is already up, this marks the touch as its own, and neither the press nor the
    // release reaches the board.
    if (!TouchIsTheBoards()) return;
    _boardHeldDown = true;
    SendBroadcast(events::FingerDown);
}

void GesturesHandler::OnFingerUp(const FingerEvent&) {
    // When a dialog took the touch midway, `TouchIsTheBoards` has already sent the release, and
    // this return prevents a second.
    if (!TouchIsTheBoards()) return;
    _boardHeldDown = false;
    SendBroadcast(events::FingerUp);
}

// Names are compared with the event's own name, so a filter must spell it exactly. Switched-off
// control overrides any filter.
bool GesturesHandler::Allows(std::string_view message) const {
    return _enabled && (allowedBroadcasts.empty() || std::ranges::count(allowedBroadcasts, message) > 0);
}

void GesturesHandler::SendBroadcast(Event<> message) const {
    if (Allows(message.name)) Messenger::Broadcast(message);
}

void GesturesHandler::SendBroadcast(Event<Vec3> message, const Vec3& parameter) const {
    if (Allows(message.name)) Messenger::Broadcast(message, parameter);
}

// Adding to an empty list narrows it: with everything allowed, `Tap` without `replace` leaves only
// `Tap`. Adding `Shoot` the same way then allows both. An empty list of names lifts the filter
// whatever `replace` says.
void GesturesHandler::OnFilterMessages(const std::vector<std::string>& names, bool replace) {
    if (replace || names.empty()) allowedBroadcasts.clear();
    allowedBroadcasts.insert(allowedBroadcasts.end(), names.begin(), names.end());
}

// The trajectory reacts at once, while the flag that blocks shots and aiming follows after the
// delay, both on losing and on regaining focus. Without a game controller only the flag changes.
void GesturesHandler::OnCannonLoseFocus(bool lose) {
    After(FOCUS_DELAY, [this, lose] { _loseFocus = lose; });
    if (!GameController::instance) return;
    const Cannon& cannon = *GameController::instance->cannon;
    if (lose) {
        cannon.drawer->Hide(false);
    } else {
        cannon.drawer->DrawLong(cannon.GetDrawLongData());
    }
}

}  // namespace glint
