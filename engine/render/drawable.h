/// Anything that takes a place in the one drawing order: sprites, meshes, lines, text, particles and canvases.
#pragma once

#include <vector>

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace glint {

class DrawQueue;

/// Drawn from first to last. The values are the layers' ids.
enum class SortingLayer { Background = -1, Default = 0, Foreground = 1, Interface = 2 };

/// Drawn by sorting layer, then order, then solid surfaces before the rest, then from far to near, then in the order
/// of their creation; within a `SortingGroup`, in the group's place. A subclass that overrides `OnEnable` or
/// `OnDisable` must call these.
class Drawable : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    static void Describe(TypeBuilder<Drawable>& type);
    /// Those that the view sees, in drawing order.
    static std::vector<Drawable*> InOrder(const View& view);
    /// Puts these into drawing order for that view.
    static void Sort(std::vector<Drawable*>& drawables, const View& view);

    /// By default: by cameras whose culling mask has the object's layer, and not in the overlay pass.
    virtual bool IsSeenIn(const View& view) const;
    /// The point whose depth breaks ties; by default the object's position.
    virtual Vec3 SortingPoint() const;
    /// Whether it writes depth.
    virtual bool IsSolid() const { return false; }
    /// Called once for each view that sees it, and never without a screen: it must not change the game's state.
    virtual void Draw(DrawQueue& queue) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace glint
