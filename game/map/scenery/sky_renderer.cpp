#include "map/scenery/sky_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/catalogue.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

/// The direction of view is worked out at the corners of this grid over the screen, and interpolated in between.
constexpr int COLUMNS = 16, ROWS = 12;

// Heights in degrees above the level, as the sky's shaders have them.
/// The stars fade in above it.
constexpr float STARS_FROM = -11;
/// Where each aurora curtain hangs, from its foot to its top: its picture is empty beyond.
constexpr std::array<std::pair<float, float>, 2> CURTAINS{{{-11, 2}, {27, 61}}};

/// How far the heights along one row of the grid may differ, in degrees, for the view to count as level.
constexpr float LEVEL = 1e-3f;
/// What the renderer's interpolation may be off by, in degrees, beyond a row's own step.
constexpr float SLACK = 1e-3f;
/// How far below the ground's far edge, in degrees, the sky is left out: the edge runs straight between the corners
/// that it is worked out at, and the renderer rounds.
constexpr float UNDER_THE_GROUND = 0.5f;

struct Choice {
    unsigned reads;
    std::string_view withinARegion, betweenRegions;
};

/// Cheapest first.
constexpr Choice SHADERS[] = {
    {SkyRenderer::SKYLINE, "Map/SkyBelowTheStarsOfOneRegion", "Map/SkyBelowTheStars"},
    {SkyRenderer::STARS, "Map/SkyBetweenTheCurtains", "Map/SkyBetweenTheCurtains"},
    {SkyRenderer::STARS | SkyRenderer::CURTAIN, "Map/SkyAboveTheSkyline", "Map/SkyAboveTheSkyline"},
    {SkyRenderer::EVERYTHING, "Map/SkyOfOneRegion", "Map/Sky"},
};

}  // namespace

void SkyRenderer::Describe(TypeBuilder<SkyRenderer>& type) {
    type.Extends<Renderer>().Field("ground", &SkyRenderer::ground);
}
GLINT_COMPONENT(SkyRenderer);

unsigned SkyRenderer::ReadsBetween(float low, float high, float skylineTop) {
    unsigned reads = 0;
    if (low < skylineTop) reads |= SKYLINE;
    if (high > STARS_FROM) reads |= STARS;
    for (const auto& [foot, top] : CURTAINS) {
        if (low < top && high > foot) reads |= CURTAIN;
    }
    return reads;
}

std::string_view SkyRenderer::ShaderFor(unsigned reads, bool betweenRegions) {
    for (const Choice& choice : SHADERS) {
        if ((reads & ~choice.reads) == 0) return betweenRegions ? choice.betweenRegions : choice.withinARegion;
    }
    return betweenRegions ? "Map/Sky" : "Map/SkyOfOneRegion";
}

float SkyRenderer::SkylineTop(const Texture* skyline) {
    const auto& pictures = PictureCatalogue();
    const auto found =
        std::ranges::find_if(pictures, [&](const auto& entry) { return entry.second.alone.get() == skyline; });
    if (!skyline || found == pictures.end() || skyline->Height() <= 0) return SKYLINE_TOP;
    // The rows from this one up hold nothing, and a read halfway into the row below reaches none of them.
    const int height = skyline->Height();
    const int empty = int(std::lround(found->second.sprite->visible.max.y * float(height)));
    if (empty >= height) return std::numeric_limits<float>::infinity();  // The clamped read of its top row.
    return SKYLINE_FOOT + (SKYLINE_TOP - SKYLINE_FOOT) * float(empty + 1) / float(height);
}

std::vector<SkyRenderer::Band> SkyRenderer::BandsFor(const View& view, std::optional<float> hiddenBelow,
                                                     float skylineTop) {
    const int height = int(std::lround(view.pixelSize.y));
    if (height <= 0) return {};

    // As the vertex shader works it out: the height above the level of the direction of view at each corner.
    const Mat4 clipToView = glm::inverse(view.worldToClip * glm::inverse(view.worldToView));
    const glm::mat3 viewToWorld = glm::transpose(glm::mat3(view.worldToView));
    std::array<float, ROWS + 1> heights{};
    bool level = true;
    for (int row = 0; row <= ROWS; ++row) {
        for (int column = 0; column <= COLUMNS; ++column) {
            const Vec2 screen = Vec2(float(column) / COLUMNS, float(row) / ROWS) * 2.f - 1.f;
            const Vec4 far = clipToView * Vec4(screen, 0, 1);
            const Vec3 direction = viewToWorld * (Vec3(far) / far.w);
            const float above = Degrees(std::atan2(direction.y, direction.z));
            if (column == 0) heights[row] = above;
            level = level && std::abs(above - heights[row]) <= LEVEL;
        }
    }
    if (!level) return {{0, height, EVERYTHING}};

    // Between the corners the renderer interpolates along the rows, at the pixels' centres.
    std::vector<Band> bands;
    for (int row = 0; row < height; ++row) {
        const float at = (float(row) + 0.5f) / float(height) * ROWS;
        const int cell = std::clamp(int(at), 0, ROWS - 1);
        const float low = heights[cell], high = heights[cell + 1];
        const float above = low + (high - low) * (at - float(cell));
        const float reach = std::abs(high - low) * ROWS / float(height) + SLACK;
        const bool hidden = hiddenBelow && above + reach < *hiddenBelow - UNDER_THE_GROUND;
        const unsigned reads = hidden ? HIDDEN : ReadsBetween(above - reach, above + reach, skylineTop);
        if (bands.empty() || bands.back().reads != reads) {
            bands.push_back({row, 1, reads});
        } else {
            ++bands.back().rows;
        }
    }
    return bands;
}

void SkyRenderer::OnCreate() {
    const MeshPtr grid = Mesh::Grid(Vec2(1), COLUMNS, ROWS);
    for (std::size_t i = 0; i < grid->vertices.size(); ++i) _grid.push_back({grid->vertices[i], grid->uv[i]});
    _triangles = grid->triangles;
}

void SkyRenderer::Draw(DrawQueue& queue) {
    const Material& material = *SharedMaterial();
    const bool betweenRegions = material.GetFloat("_Fade") > 0;
    const View& view = queue.GetView();
    const int width = int(std::lround(view.pixelSize.x)), height = int(std::lround(view.pixelSize.y));
    constexpr std::size_t INDICES_A_ROW = COLUMNS * 6;

    float skylineTop = SkylineTop(material.GetTexture("_MainTex1").get());
    if (betweenRegions) skylineTop = std::max(skylineTop, SkylineTop(material.GetTexture("_MainTex2").get()));

    for (const Band& band : BandsFor(view, ground ? ground->LowestEdgeIn(view) : std::nullopt, skylineTop)) {
        if (band.reads == HIDDEN) continue;
        const std::string_view shader = ShaderFor(band.reads, betweenRegions);
        auto look = std::ranges::find(_looks, shader, &decltype(_looks)::value_type::first);
        if (look == _looks.end()) look = _looks.insert(look, {shader, Material::Create(shader)});
        Material& drawn = *look->second;
        static_cast<PropertyBlock&>(drawn) = material;  // The properties only: the shader stays.
        drawn.name = material.name;

        // The cells that reach into the band, and one more on either side.
        const int first = std::clamp(band.firstRow * ROWS / height - 1, 0, ROWS - 1);
        const int last = std::clamp((band.firstRow + band.rows) * ROWS / height + 1, 0, ROWS - 1);
        const auto cells = std::span(_triangles).subspan(first * INDICES_A_ROW, (last - first + 1) * INDICES_A_ROW);

        Brush brush = MakeBrush();
        brush.material = &drawn;
        queue.PushClip(PixelRect{0, band.firstRow, width, band.rows});
        queue.Add(brush, _grid, cells, DrawnToWorld());
        queue.PopClip();
    }
}

}  // namespace glint
