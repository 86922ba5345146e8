/// Draws the world into a window. Nothing else in the game needs one to exist.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/draw_queue.h"

namespace glint {

class Window;
namespace gl {
class Device;
}

class Painter {
public:
    /// The window must outlive the painter.
    explicit Painter(Window& window);
    ~Painter();

    /// Draws every camera, then the overlay pass. `Window::Present` shows the result.
    void DrawFrame();
    /// Waits until the pixels are really there, which is when a benchmark may stop its clock.
    void Finish();
    /// Of the last frame.
    int DrawCalls() const { return _drawCalls; }
    /// Of the last frame: how often the window, or the picture within it, was filled with a colour.
    int WindowClears() const { return _windowClears; }

    /// The frame just drawn, without the letterbox bars. Read it before presenting.
    Bitmap ReadPicture();
    /// The whole surface, bars and all, as the window shows it.
    Bitmap ReadWindow();

private:
    void DrawCamera(Camera& camera);
    /// Draws the view into the camera's target or the window, the overlay's without a camera.
    void Fill(const View& view, const Camera* camera);
    /// Further drawing goes to the picture in the window, cleared to the camera's colour if one is given. The first
    /// time in a frame the window is blacked out, unless the picture fills it and is `covered` by a camera's clear or
    /// by the pictures that it paints.
    void AimAtWindow(const Camera* clearing, bool covered);

    Window& _window;
    std::unique_ptr<gl::Device> _device;
    DrawQueue _queue;
    int _drawCalls = 0, _windowClears = 0;
    bool _windowBegun = false;
};

}  // namespace glint
