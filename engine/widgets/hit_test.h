/// What the interface has at a point of the screen, and what a player could see and tap in it just now.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace glint {

class Button;
class Label;

/// Every object that takes touches at that pixel, the foremost first.
std::vector<Ref<SceneObject>> WidgetsAt(Vec2 pixel);
/// The one that a touch there lands on, or none.
Ref<SceneObject> WidgetAt(Vec2 pixel);

/// The nearest object, from `hit` upwards, with a live component that is a `Listener`.
template <class Listener>
Ref<SceneObject> NearestListening(Ref<SceneObject> hit) {
    for (; hit; hit = hit->Parent()) {
        for (const Ref<Component>& component : hit->Components()) {
            if (component->IsLive() && dynamic_cast<Listener*>(component.Get())) return hit;
        }
    }
    return nullptr;
}

struct TappableButton {
    Ref<Button> button;
    Vec2 pixel;  ///< A tap here reaches it.
};

/// The visible buttons that a tap would really click, in drawing order: on screen, uncovered and answering.
std::vector<TappableButton> TappableButtons();
/// The labels with text that are on screen and not clipped or faded away, in drawing order. They may be covered.
std::vector<Ref<Label>> VisibleLabels();

}  // namespace glint
