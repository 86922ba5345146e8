/*
 * Follows each touch as a finger from press to lift, and calls the listeners on the widgets
 * concerned. A press fixes which object is pressed and which is grabbed; later movement goes to
 * the grabbed one, wherever the finger is. Only the first enabled dispatcher works. Hooks run in
 * the middle of this and may change the scene, so state is set before they are called and liveness
 * is checked again between calls.
 */
#include "engine/widgets/input_dispatcher.h"

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"
#include "engine/widgets/control.h"
#include "engine/widgets/hit_test.h"

namespace glint {
namespace {

/// How far a finger moves before it drags, as a fraction of the screen's height.
constexpr float DRAG_THRESHOLD = 0.013f;

struct EnabledDispatchers {
    std::vector<Ref<InputDispatcher>> list;
};

std::vector<Ref<InputDispatcher>>& Enabled() { return World::Service<EnabledDispatchers>().list; }

template <class Listener, class Parameter>
void Tell(Ref<SceneObject> object, void (Listener::*hook)(Parameter), const auto& argument) {
    if (!object) return;
    // Iterates over a copy, because a hook may add or remove components. Liveness is tested at
    // each turn, so one that an earlier hook disabled is skipped.
    for (const Ref<Component>& component : std::vector(object->Components())) {
        auto* listener = dynamic_cast<Listener*>(component.Get());
        if (listener && component->IsLive()) Guarded(*component, [&] { (listener->*hook)(argument); });
    }
}

}  // namespace

Ref<InputDispatcher> InputDispatcher::Current() { return Enabled().empty() ? nullptr : Enabled().front(); }

void InputDispatcher::DispatchFrame() {
    if (const Ref<InputDispatcher> current = Current()) current->Dispatch();
}

void InputDispatcher::OnEnable() { Enabled().push_back(this); }

void InputDispatcher::OnDisable() {
    std::erase(Enabled(), this);
    // Pressed and dragged objects hear that the touch is over. With no hit there is no click.
    for (Finger& finger : _fingers) Lift(finger, nullptr);
}

bool InputDispatcher::IsOverInterface(int touch) const {
    return std::ranges::any_of(_fingers, [&](const Finger& f) { return f.event.touch == touch && f.overInterface; });
}

Ref<SceneObject> InputDispatcher::Selected() const {
    const Ref<Control> control = _selected ? _selected->Get<Control>() : nullptr;
    // What was pressed may be a listener that is no Control; that gives none.
    return control && control->Answers() ? _selected : nullptr;
}

void InputDispatcher::Dispatch() {
    // Lifted fingers stay until the next frame, so IsOverInterface can still answer for them.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.lifted; });
    for (const Touch& touch : Input::Touches()) {
        // Tested for each touch, since a hook for the one before may have disabled this
        // dispatcher.
        if (IsLive()) Follow(touch);
    }
    if (IsLive() && Input::Wheel() != 0) {
        Tell(NearestListening<DragListener>(WidgetAt(Input::PointerPosition())), &DragListener::OnWheel,
             Input::Wheel());
    }
}

void InputDispatcher::Follow(const Touch& touch) {
    // A lifted finger is passed over, so a touch id that is used again starts afresh.
    const auto known =
        std::ranges::find_if(_fingers, [&](const Finger& f) { return f.event.touch == touch.id && !f.lifted; });
    Finger& finger = known != _fingers.end() ? *known : _fingers.emplace_back();
    const Ref<SceneObject> hit = WidgetAt(touch.position);
    finger.event = {touch.id, touch.position, touch.startPosition, touch.delta, touch.phase == TouchPhase::Canceled};
    finger.overInterface = static_cast<bool>(hit);

    if (touch.phase == TouchPhase::Began) return Press(finger, hit);
    // Moving comes before lifting, so a drag receives its last position before it ends.
    Move(finger);
    if (!touch.IsDown()) Lift(finger, touch.phase == TouchPhase::Ended ? hit : nullptr);
}

void InputDispatcher::Press(Finger& finger, Ref<SceneObject> hit) {
    // The two may differ: a button inside a draggable list is pressed while the list is grabbed.
    _selected = finger.pressed = NearestListening<PointerListener>(hit);
    finger.grabbed = NearestListening<DragListener>(hit);
    Tell(finger.pressed, &PointerListener::OnPointerDown, finger.event);
    Tell(finger.grabbed, &DragListener::OnGrab, finger.event);
}

void InputDispatcher::Move(Finger& finger) {
    if (!finger.dragging) {
        const float distance = glm::distance(finger.event.position, finger.event.startPosition);
        // On a screen 1000 pixels high a drag starts at 13 pixels from the start. With nothing
        // grabbed the finger never drags, and may still click.
        if (!finger.grabbed || distance < DRAG_THRESHOLD * Screen::Height()) return;
        finger.dragging = true;
        // A drag on another object takes the press away: the pressed one is released and
        // forgotten, so lifting cannot click it. An object that is both keeps its press.
        if (finger.pressed != finger.grabbed) {
            Tell(std::exchange(finger.pressed, nullptr), &PointerListener::OnPointerUp, finger.event);
        }
        Tell(finger.grabbed, &DragListener::OnBeginDrag, finger.event);
    }
    Tell(finger.grabbed, &DragListener::OnDrag, finger.event);
}

// A click may well destroy this dispatcher, which lifts every finger, so each is lifted only once.
void InputDispatcher::Lift(Finger& finger, Ref<SceneObject> hit) {
    if (std::exchange(finger.lifted, true)) return;
    Tell(finger.pressed, &PointerListener::OnPointerUp, finger.event);
    // A click needs the finger to lift over the object it pressed. If both are null, Tell does
    // nothing.
    if (NearestListening<PointerListener>(hit) == finger.pressed) {
        Tell(finger.pressed, &PointerListener::OnPointerClick, finger.event);
    }
    if (finger.dragging) Tell(finger.grabbed, &DragListener::OnEndDrag, finger.event);
}

GLINT_COMPONENT(InputDispatcher);

}  // namespace glint
