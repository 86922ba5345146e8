/// The lines and curves that a level file draws, for pieces to lie on or travel along.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "elements/levels/frame.h"
#include "elements/levels/reading.h"

namespace glint::levels {

/// A place for a piece, and the direction of the row there.
struct Spot {
    Vec2 position;
    float heading = 0;
};

/// A chain of cubic Bezier sections on the board.
class Track {
public:
    using Section = std::array<Vec2, 4>;

    static constexpr std::string_view SHAPES[] = {"line", "polygon", "curve", "loop", "ring", "arc", "spiral", "wave"};

    /// The shape that the record has under one of `SHAPES`, if any.
    static std::optional<Track> Read(const Data& record, const Frame& frame);

    bool IsClosed() const { return _closed; }
    /// Its sections are straight and meet at corners.
    bool IsAngular() const { return _angular; }
    float Length() const { return _distances.back(); }
    Spot At(float distance) const;
    /// Each section as a track of its own.
    std::vector<Track> Sides() const;

    /// The fields of a spline component whose object stands at `origin`.
    Json SplineFields(Vec2 origin) const;

private:
    Track(std::vector<Section> sections, bool closed, bool angular);

    std::vector<Section> _sections;
    bool _closed, _angular;
    /// The length up to each of the many even steps of the parameter.
    std::vector<float> _distances;
};

}  // namespace glint::levels
