/// Hands and eyes for a game that runs without a display, on a simulated clock.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/key.h"
#include "engine/math/math.h"
#include "engine/render/bitmap.h"

namespace glint {

class Runtime;

/// Input goes in as real touches and keys. Points are pixels from the picture's bottom left; times are real seconds.
/// The window has the size that the run was started with, and the game draws in its letterbox, as in a real window.
class Driver {
public:
    /// Takes the window's size from the screen's, which the run has just been given.
    explicit Driver(Runtime& runtime);
    ~Driver();

    void Frame();
    void Wait(float seconds);
    /// False if the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    void Tap(Vec2 point) { Hold(point, 0); }
    void Hold(Vec2 point, float seconds) { Drag(point, point, seconds); }
    void Drag(Vec2 from, Vec2 to, float seconds);
    /// A finger goes down there and stays, for one frame at least, until `Release`.
    void Press(Vec2 point);
    /// The finger that is down goes there in a straight line, in one frame at least.
    void MoveTo(Vec2 point, float seconds);
    /// The finger that is down comes up where it is.
    void Release();
    /// Where the finger that `Press` put down is.
    std::optional<Vec2> Finger() const { return _finger; }
    void PressKey(Key key);

    /// Plays one more frame and gives what the window shows, letterbox bars and all.
    Bitmap Look();
    /// Plays one more frame and writes what the window shows as a PNG.
    void Screenshot(const std::string& file) { Look().SavePng(file); }
    /// Plays one more frame and draws it; gives the number of draw calls.
    int DrawFrame();

    /// The number of the last frame in which the bus carried this event; -1 if it never has.
    int LastBroadcastFrame(std::string_view event) const;

private:
    struct Eyes;

    void Frame(const std::function<void()>& draw);
    Eyes& OpenEyes();

    Runtime& _runtime;
    int _windowWidth, _windowHeight;
    std::optional<Vec2> _finger;
    std::unique_ptr<Eyes> _eyes;
    /// Shared with the bus, which goes on reporting while the run ends.
    std::shared_ptr<std::map<std::string, int, std::less<>>> _broadcasts;
};

/// The pixel at these fractions of the picture, measured from its top left.
Vec2 PointAt(float x, float y);
/// The pixel of the picture at these fractions of the window, and so of a screenshot, measured from its top left.
/// Outside the picture it lies in a letterbox bar.
Vec2 WindowPointAt(float x, float y);

}  // namespace glint
