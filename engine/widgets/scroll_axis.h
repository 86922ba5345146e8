/// The feel of scrolling along one axis: resistance past the ends, coasting and springing back.
#pragma once

namespace glint {

/// Positions run from 0 to `range` in canvas units, and beyond while overscrolled.
struct ScrollAxis {
    float range = 0;
    float viewSize = 0;
    bool elastic = true;

    /// How far the position lies beyond an end, with its sign; 0 within the range.
    float Overscroll(float position) const;

    /// Where the content is when a finger has pulled it to `pulled`, and the inverse for catching it in flight.
    float Resist(float pulled) const;
    float PullFor(float position) const;

    /// Moves content that nobody holds. It comes to an exact rest, so a still list raises no events.
    void Coast(float& position, float& velocity, float seconds) const;
};

}  // namespace glint
