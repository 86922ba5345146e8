/// Hands the window system's mouse, finger and keyboard events to `InputFeed`.
#pragma once

#include "engine/math/math.h"

union SDL_Event;

namespace glint {

/// Where the letterboxed picture lies in the window.
struct PicturePlacement {
    Vec2 windowPoints{1};  ///< The window's size in the units of mouse events.
    Vec2 windowPixels{1};  ///< Larger than that on a dense display.
    Vec2 origin{0};        ///< The picture's bottom left corner, in pixels from the window's.

    /// A window of this many pixels, as many as its points, with the picture where the host puts it.
    static PicturePlacement Of(int width, int height);

    /// The point at these fractions of the window, measured from its top left, in pixels of the picture from its
    /// bottom left. Outside the picture it lies on a bar.
    Vec2 InPicture(Vec2 fraction) const;
};

/// Events that are not input are ignored.
void FeedDeviceEvent(const SDL_Event& event, const PicturePlacement& placement);

}  // namespace glint
