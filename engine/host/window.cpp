/*
 * Starts SDL video, opens a window and makes an OpenGL ES context in it, in that order, since each
 * needs the one before. A step that fails goes through `Fail`, which tears down what exists and
 * throws. Afterwards `Letterbox` turns the window's size in pixels into the area for the picture,
 * and `Present` swaps the buffers.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace glint {
namespace {

constexpr int SMALLEST_WIDTH = 480, SMALLEST_HEIGHT = 320;

// SDL reads these attributes when it creates the window, so this must run before
// `SDL_CreateWindow`.
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// SDL falls back on these when there is no display, and the game would run unseen.
bool IsBlindDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

}  // namespace

// One side shrinks at most. 2560x1080 is too wide: 17288 / 9 gives 1920, with 320 pixels free on
// either side. 1000x1000 is too tall: 3003 / 4 gives 750, with 125 above and below.
PixelRect Letterbox(int width, int height) {
    // Rounding up lets common sizes such as 1366x768 go without bars.
    const int pictureWidth = std::min(width, (height * 16 + 8) / 9);
    const int pictureHeight = std::min(height, (width * 3 + 3) / 4);
    return {(width - pictureWidth) / 2, (height - pictureHeight) / 2, pictureWidth, pictureHeight};
}

Window::Window(const Options& options) {
    // The override priority beats a driver named in the environment.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach a display");
    SDL_EnableScreenSaver();  // The screen sleeps when the system says so, not when the game does.
    // A driver chosen through the hint or the environment is accepted even if it is blind; this
    // catches SDL's own fallback.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && IsBlindDriver(SDL_GetCurrentVideoDriver())) {
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("Cannot reach a display");
    }

    AskForContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!_window) Fail("Cannot open a window with OpenGL ES 3.0");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("The graphics driver does not offer OpenGL ES 3.0");

    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(_window, SMALLEST_WIDTH, SMALLEST_HEIGHT);
    // Needs a current context, which `SDL_GL_CreateContext` has just provided.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() { Close(); }

// A constructor that throws gets no destructor call, so the cleanup happens here. The message is
// built first because the SDL calls in `Close` may replace the error text.
void Window::Fail(const std::string& what) {
    const std::string message = what + ": " + SDL_GetError();
    Close();
    throw std::runtime_error(message);
}

// The context goes before its window, and both before the video subsystem. Null members are
// skipped, so a half-built window can be closed.
void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::SizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // At least 1 on each axis, so that callers can divide by the size.
    return glm::max(size, 1);
}

Vec2 Window::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

PixelRect Window::Picture() const {
    const glm::ivec2 size = SizeInPixels();
    return Letterbox(size.x, size.y);
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

}  // namespace glint
