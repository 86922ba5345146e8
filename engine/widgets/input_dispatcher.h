/// Turns touches into presses, clicks and drags on widgets. A scene without one has a deaf interface.
#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace glint {

struct Touch;

class InputDispatcher final : public Component {
public:
    /// Of the enabled dispatchers, the one that was enabled first; or none.
    static Ref<InputDispatcher> Current();
    /// The runtime calls this once the frame's input is in, and before gestures are recognised.
    static void DispatchFrame();

    /// Whether that touch was on a widget as this frame began, also if it has just lifted.
    bool IsOverInterface(int touch) const;
    /// The button or slider that the latest press was on, while it still answers. A press anywhere else clears it.
    Ref<SceneObject> Selected() const;
    void ClearSelection() { _selected = nullptr; }

private:
    struct Finger {
        PointerEvent event;
        Ref<SceneObject> pressed, grabbed;
        bool overInterface = false, dragging = false, lifted = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Dispatch();
    void Follow(const Touch& touch);
    void Press(Finger& finger, Ref<SceneObject> hit);
    void Move(Finger& finger);
    void Lift(Finger& finger, Ref<SceneObject> hit);

    std::vector<Finger> _fingers;
    Ref<SceneObject> _selected;
};

}  // namespace glint
