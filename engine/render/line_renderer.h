/// Draws a textured line through a list of points.
#pragma once

#include "engine/render/renderer.h"

namespace glint {

/// Width and colour change evenly along the line's length.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;  ///< False: the points move with the object.
    bool flat = false;       ///< Ignores the points' z, and draws at the object's.
    float startWidth = 0.1f, endWidth = 0.1f;
    bool widthInPixels = false;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    float tilesPerUnit = 0;   ///< Repeats of the texture in each world unit; 0 stretches it once over the line.
    float textureOffset = 0;  ///< Added to the coordinate along the line, as is the material's own offset.

    static void Describe(TypeBuilder<LineRenderer>& type);

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColors(Color start, Color end);
    void Draw(DrawQueue& queue) override;

private:
    std::vector<Vec3> WorldPoints() const;
};

}  // namespace glint
