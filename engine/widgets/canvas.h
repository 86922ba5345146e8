/// The surface on which widgets live. It draws them in tree order, as one item of the scene's drawing order.
#pragma once

#include "engine/render/drawable.h"
#include "engine/widgets/widget.h"

namespace glint {

class Camera;

enum class CanvasMode {
    Camera,   ///< Fills its camera's view, and is sorted among what that camera sees.
    World,    ///< Stays where it is, at the size it has.
    Overlay,  ///< Fills the screen, over all cameras.
};

/// A canvas within another follows the outermost in all but sorting. Disabling a canvas hides all that is on it.
class Canvas final : public Drawable {
public:
    /// The height of a canvas that fills the view, in its own units.
    static constexpr float HEIGHT = 768;

    CanvasMode mode = CanvasMode::Camera;
    Ref<Camera> camera;           ///< None: the main camera. While there is no camera at all, the canvas is an overlay.
    float distance = 5;           ///< In front of the camera.
    bool overrideSorting = true;  ///< False: a nested canvas is drawn as part of the one above.

    static void Describe(TypeBuilder<Canvas>& type);
    /// Fits every canvas to its view and lays out its widgets. The runtime calls this after the late hooks.
    static void LayOutAll();
    /// The canvases that draw themselves, from the back to the front.
    static std::vector<Ref<Canvas>> AllShown();

    Ref<Widget> GetWidget() const { return Object()->GetOrAdd<Widget>(); }
    Vec2 Size() const { return GetWidget()->Size(); }
    /// The outermost canvas, which may be this one.
    Ref<Canvas> Root() const;
    /// The camera that shows it; none for an overlay.
    Ref<Camera> ViewCamera() const;
    Ray ScreenRay(Vec2 pixel) const;
    Vec2 WorldToScreen(const Vec3& point) const;

    /// The active objects that it draws, in order: its branch, less the canvases that draw themselves or are off.
    std::vector<Ref<SceneObject>> Contents() const;

    bool IsSeenIn(const View& view) const override;
    void Draw(DrawQueue& queue) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Ref<Canvas> Outer() const;
    bool DrawsItself() const;
    void FitToView();
};

}  // namespace glint
