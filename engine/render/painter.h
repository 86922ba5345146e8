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

    /// The frame just drawn, without the letterbox bars. Read it before presenting.
    Bitmap ReadPicture();
    /// The whole surface, bars and all, as the window shows it.
    Bitmap ReadWindow();

private:
    void DrawCamera(Camera& camera);
    void DrawView(const View& view);

    Window& _window;
    std::unique_ptr<gl::Device> _device;
    DrawQueue _queue;
    int _drawCalls = 0;
};

}  // namespace glint
