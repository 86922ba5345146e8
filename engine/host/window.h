/// The surface the game is drawn on, with its OpenGL ES 3 context.
#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"

struct SDL_Window;

namespace glint {

class Window {
public:
    struct Options {
        std::string title = "Glintmoor";
        int width = 1280, height = 720;
        bool fullscreen = false;
        bool offscreen = false;  ///< Needs no display; what is drawn is only for screenshots.
    };

    /// Throws `std::runtime_error`, with a message fit for the player, when there is no display or no context.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The part of the surface that shows the game, in real pixels. The host passes its size to `Screen::Resize`.
    PixelRect Picture() const;
    /// The whole window, in the units of mouse events and in real pixels. They differ on a dense display.
    Vec2 SizeInPoints() const;
    Vec2 SizeInPixels() const;

    /// Shows what was drawn; waits for the display where the driver can.
    void Present();

private:
    [[noreturn]] void Fail(const std::string& what);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

/// The largest centred area of a surface whose shape lies between 4:3 and 16:9.
PixelRect Letterbox(int width, int height);

}  // namespace glint
