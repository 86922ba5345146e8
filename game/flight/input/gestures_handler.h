/// Turns the gestures made over a level into bus events, as far as dialogs and tutorials allow.
#pragma once

#include <string>
#include <vector>

#include "core/bus/event.h"
#include "engine/scene/component.h"

namespace glint {

struct FingerEvent;
struct Gesture;

class GesturesHandler final : public Component {
public:
    void OnDrag(const Gesture& gesture);
    void OnTap(const Gesture& gesture);
    void OnLongPress(const Gesture& gesture);
    void OnFingerDown(const FingerEvent& event);
    void OnFingerUp(const FingerEvent& event);

    /// Dropped while control is off, or while a filter leaves the event out.
    void SendBroadcast(Event<> message) const;
    void SendBroadcast(Event<Vec3> message, const Vec3& parameter) const;

    /// Also true while any widget is selected.
    static bool IsPointerOverInterface();

    /// A touch under a dialog is the dialog's, from its start or from the moment one comes up to its end, even if
    /// the dialog closes before it does: it neither aims nor fires, moves no bomb and ends no lesson's step. Once a
    /// dialog takes a touch that the board has heard go down, the board hears it come up, and nothing more of it.
    bool TouchIsTheBoards();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnFilterMessages(const std::vector<std::string>& names, bool replace);
    void OnCannonLoseFocus(bool lose);
    bool Allows(std::string_view message) const;

    bool _enabled = false;
    /// Empty allows all.
    std::vector<std::string> allowedBroadcasts;
    bool _dragging = false;
    bool _draggingBomb = false;
    bool _loseFocus = false;
    /// The present touch began there.
    bool _overInterface = false;
    /// A dialog has been up during the present touch.
    bool _underDialog = false;
    /// The board has heard the present touch go down, and not yet come up.
    bool _boardHeldDown = false;
};

}  // namespace glint
