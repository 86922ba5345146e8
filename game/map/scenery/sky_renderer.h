/// Draws the map's sky over the whole picture, behind everything, in bands across the screen. The software renderer
/// pays for every picture a pixel reads, and the sky's pictures each show only at some heights above the level: each
/// band is drawn with a shader that reads only those that can show in it, and leaves out what would add nothing.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/renderer.h"
#include "map/scenery/ground.h"

namespace glint {

/// Its material gives the pictures and colours; the shaders are its own. While the material's "_Fade" is above zero,
/// two regions' skylines blend. Beneath the ground's far edge the sky would be hidden, and is not drawn.
class SkyRenderer final : public Renderer {
public:
    /// What a band's shader reads besides the colours of the sky; or that the band is hidden, and not drawn.
    enum Reads : unsigned { SKYLINE = 1, STARS = 2, CURTAIN = 4, EVERYTHING = 7, HIDDEN = 8 };
    /// The skylines' pictures span the heights from -17 to -5 degrees above the level, as the vertex shader has it.
    static constexpr float SKYLINE_FOOT = -17, SKYLINE_TOP = -5;

    struct Band {
        int firstRow = 0, rows = 0;  ///< Of the view's pixels, counted from the bottom.
        unsigned reads = EVERYTHING;

        bool operator==(const Band&) const = default;
    };

    Ref<Ground> ground;

    static void Describe(TypeBuilder<SkyRenderer>& type);
    /// From the bottom of the view to its top, every row in one band. Where the camera rolls or turns aside, the
    /// heights do not follow the rows, and one band reads everything. Rows wholly below `hiddenBelow` degrees, with
    /// some room to spare, are hidden. Above `skylineTop` the skylines add nothing.
    static std::vector<Band> BandsFor(const View& view, std::optional<float> hiddenBelow = std::nullopt,
                                      float skylineTop = SKYLINE_TOP);
    /// What can show at heights from `low` to `high` degrees above the level.
    static unsigned ReadsBetween(float low, float high, float skylineTop = SKYLINE_TOP);
    /// The height above which reading that skyline gives nothing but its empty rows: a little above the top of what
    /// its picture holds, as filtering reaches a row further. Without one, `SKYLINE_TOP`.
    static float SkylineTop(const Texture* skyline);
    /// The cheapest of the sky's shaders that reads at least that.
    static std::string_view ShaderFor(unsigned reads, bool betweenRegions);

    void Draw(DrawQueue& queue) override;

private:
    void OnCreate() override;

    std::vector<Vertex> _grid;
    std::vector<int> _triangles;
    /// The material's properties with each shader, by the shader's name.
    std::vector<std::pair<std::string_view, MaterialPtr>> _looks;
};

}  // namespace glint
