/// Works out where the pieces of one entry of a level file go, whatever its shape.
#pragma once

#include "elements/levels/pattern.h"
#include "elements/levels/track.h"

namespace glint::levels {

struct Slot : Spot {
    Token token;
    /// How much longer than usual a brick must be to fill it.
    float stretch = 1;
};

struct Row {
    Form form = Form::Peg;
    /// In order along the shape, the empty ones included.
    std::vector<Slot> slots;
    std::optional<Track> track;
    /// Between bricks.
    float gap = 0;

    /// `otherKeys` are those that the entry may have besides what its shape takes.
    static Row Read(const Data& entry, const Frame& frame, Keys otherKeys);

    bool IsBent() const { return form == Form::Brick && track && !track->IsAngular(); }
};

}  // namespace glint::levels
