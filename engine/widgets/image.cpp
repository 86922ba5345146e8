/*
 * Turns pictures into quads for the draw queue. Each axis is divided into bands that pair a
 * stretch of the widget with a stretch of the picture; Slices or Tiles makes them, Cropped cuts
 * them to the filled part, and Grid crosses columns with rows. A whole sprite that needs no such
 * division goes to the queue directly.
 */
#include "engine/widgets/image.h"

#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

// Bounds the quads of a tiled image whose tiles are tiny compared with its area.
constexpr float MAX_TILES_PER_AXIS = 128;

struct GreyedMaterial {
    MaterialPtr material = Material::Create("Greyed");
};

/// A greyed picture drawn with the default material is drained of its texture's colours as well as its own.
const Material* MaterialOf(const MaterialGraphic& graphic) {
    // A material of its own wins even when greyed; null stands for the default.
    if (!graphic.greyed || graphic.material) return graphic.material.get();
    return World::Service<GreyedMaterial>().material.get();
}

Color ShadeOf(const MaterialGraphic& graphic, Color shade) { return graphic.greyed ? shade.Greyed() : shade; }

/// A stretch of one axis, and the fractions of the picture that cover it. Images are grids of these.
struct Band {
    float from, to;
    float pictureFrom = 0, pictureTo = 1;

    // In a band from 0 to 100 that shows the picture from 0 to 0.5, place 50 gives 0.25.
    float PictureAt(float place) const { return Lerp(pictureFrom, pictureTo, InverseLerp(from, to, place)); }
};
using Bands = std::vector<Band>;

/// Corners keep their shape: they follow an axis that is not sliced, and shrink with a picture drawn below its size.
float BorderScale(const Sprite& sprite, const Rect& area, float detailScale) {
    // With borders only left and right, a 100 by 50 sprite drawn at 300 by 100 has a stretch of 2
    // in height. At a detail scale of 1, a left border of 10 then becomes 20 wide, in keeping with
    // the height.
    const Vec2 stretch = area.Size() / sprite.size;
    if (sprite.border.top + sprite.border.bottom == 0) return stretch.y * detailScale;
    if (sprite.border.left + sprite.border.right == 0) return stretch.x * detailScale;
    return std::min({detailScale, stretch.x, stretch.y});
}

Bands Slices(const Sprite& sprite, const Rect& area, int axis, float detailScale) {
    float scale = BorderScale(sprite, area, detailScale);
    const Vec2 lowBorder(sprite.border.left, sprite.border.bottom), highBorder(sprite.border.right, sprite.border.top);
    const float from = area.min[axis], to = area.max[axis], low = lowBorder[axis], high = highBorder[axis];
    // Keeps opposite borders from overlapping: two of 20 in a width of 30 are scaled by at most
    // 0.75, so they meet at 15 each and the middle vanishes.
    if (low + high > 0) scale = std::min(scale, (to - from) / (low + high));
    const float middleFrom = low / sprite.size[axis], middleTo = 1 - high / sprite.size[axis];
    // Bands of no width, as where a side has no border, are dropped later by Cropped.
    return {{from, from + low * scale, 0, middleFrom},
            {from + low * scale, to - high * scale, middleFrom, middleTo},
            {to - high * scale, to, middleTo, 1}};
}

Bands Tiles(const Sprite& sprite, const Rect& area, int axis, float scale) {
    // A step of 10 over a length of 2560 would need 256 tiles, so it grows to 20. The tiles get
    // larger, and the area stays covered.
    const float length = area.Size()[axis], step = std::max(sprite.size[axis] * scale, length / MAX_TILES_PER_AXIS);
    Bands tiles;
    // The last tile may reach past the area; it is kept whole here, so that cropping cuts its
    // picture instead of squeezing it.
    for (int i = 0; i * step < length; ++i)
        tiles.push_back({area.min[axis] + i * step, area.min[axis] + (i + 1) * step});
    return tiles;
}

Bands Cropped(const Bands& bands, float from, float to) {
    Bands kept;
    for (const Band& band : bands) {
        const float low = std::max(band.from, from), high = std::min(band.to, to);
        // The picture is cut along with the place: a band from 0 to 100 cropped at 30 keeps the
        // first 0.3 of its picture.
        if (low < high) kept.push_back({low, high, band.PictureAt(low), band.PictureAt(high)});
    }
    return kept;
}

std::vector<Vertex> Grid(const Bands& columns, const Bands& rows, const Rect& uv, Color color) {
    std::vector<Vertex> vertices;
    const auto add = [&](float x, float y, Vec2 fraction) {
        // The fraction is mapped into the sprite's part of the texture, and also stored unmapped
        // in the vertex.
        vertices.push_back({{x, y, 0}, glm::mix(uv.min, uv.max, fraction), color, fraction});
    };
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            // Four corners make a quad, going round from the low corner; keep this order for
            // AddQuads.
            add(column.from, row.from, {column.pictureFrom, row.pictureFrom});
            add(column.to, row.from, {column.pictureTo, row.pictureFrom});
            add(column.to, row.to, {column.pictureTo, row.pictureTo});
            add(column.from, row.to, {column.pictureFrom, row.pictureTo});
        }
    }
    return vertices;
}

}  // namespace

void MaterialGraphic::Describe(TypeBuilder<MaterialGraphic>& type) {
    type.Extends<Graphic>().Field("material", &MaterialGraphic::material);
}

const MaterialPtr& MaterialGraphic::OwnMaterial() {
    // The weak pointer remembers which material is the private copy. If another is assigned later,
    // the two differ and the new one is cloned in turn. The null test is needed because an empty
    // material would equal an expired copy.
    if (!material || material != _copy.lock()) _copy = material = (material ? material : Material::Default())->Clone();
    return material;
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Extends<MaterialGraphic>()
        .Field("sprite", &Image::sprite)
        .Field("mode", &Image::mode)
        .Field("detailScale", &Image::detailScale)
        .Field("fill", &Image::fill)
        .Field("fillFrom", &Image::fillFrom);
}

bool Image::IsSliced() const {
    if (!sprite || mode != ImageMode::Sliced) return false;
    // Sliced is the default mode, so a sprite without borders is treated as simply stretched.
    return sprite->border.left + sprite->border.right + sprite->border.top + sprite->border.bottom > 0;
}

Vec2 Image::NaturalSize() const { return !sprite || IsSliced() || mode == ImageMode::Tiled ? Vec2(0) : sprite->size; }

Rect Image::PictureArea() const {
    const Rect area = GetWidget()->Area();
    if (!sprite || mode != ImageMode::Fitted) return area;
    // A 100 by 50 sprite in 300 by 100 has room for scales of 3 and 2. The smaller gives 200 by
    // 100, centred.
    const Vec2 room = area.Size() / sprite->size, half = sprite->size * std::min(room.x, room.y) / 2.f;
    return {area.Center() - half, area.Center() + half};
}

Rect Image::DrawnArea() const {
    const Rect area = PictureArea(), shown = FilledPart(area);
    if (!sprite || IsSliced() || mode == ImageMode::Tiled) return shown;
    // The visible part is held as fractions of the picture, so it is scaled to the area before
    // being intersected with the filled part.
    const Rect holds{area.min + area.Size() * sprite->visible.min, area.min + area.Size() * sprite->visible.max};
    return {glm::max(shown.min, holds.min), glm::min(shown.max, holds.max)};
}

Rect Image::FilledPart(Rect area) const {
    // A fill of 0.25 on a width of 200 leaves 150 empty. From the left, the right edge moves in by
    // that much; the picture is cut, not shrunk.
    const Vec2 empty = area.Size() * (1 - Clamp01(fill));
    switch (fillFrom) {
        case FillFrom::Left: area.max.x -= empty.x; break;
        case FillFrom::Bottom: area.max.y -= empty.y; break;
        case FillFrom::Right: area.min.x += empty.x; break;
        case FillFrom::Top: area.min.y += empty.y; break;
    }
    return area;
}

void Image::Paint(DrawQueue& queue, const Mat4& toWorld, Color given) const {
    const Color shade = ShadeOf(*this, given);
    const Rect area = PictureArea(), shown = FilledPart(area);
    if (shown.Width() <= 0 || shown.Height() <= 0) return;
    const bool tiled = sprite && mode == ImageMode::Tiled;
    Brush brush{.material = MaterialOf(*this)};
    // A partly filled sprite cannot go this way, since its quads must be cut.
    if (sprite && !tiled && !IsSliced() && fill >= 1) return queue.AddSprite(brush, *sprite, area, shade, toWorld);

    const auto bands = [&](int axis) {
        // Bands are laid over the whole area before cropping, so borders and tiles stay in place
        // while the fill changes.
        const Bands all = IsSliced() ? Slices(*sprite, area, axis, detailScale)
                          : tiled    ? Tiles(*sprite, area, axis, detailScale)
                                     : Bands{{area.min[axis], area.max[axis]}};
        return Cropped(all, shown.min[axis], shown.max[axis]);
    };
    if (sprite) brush.texture = sprite->texture.get();
    queue.AddQuads(brush, Grid(bands(0), bands(1), sprite ? sprite->uv : Rect{{0, 0}, {1, 1}}, shade), toWorld);
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Extends<MaterialGraphic>().Field("texture", &RawImage::texture).Field("uv", &RawImage::uv);
}

void RawImage::Paint(DrawQueue& queue, const Mat4& toWorld, Color shade) const {
    const auto [low, high] = GetWidget()->Area();
    // A texture needs no division: one band on each axis spans the widget.
    const Brush brush{.material = MaterialOf(*this), .texture = texture.get()};
    queue.AddQuads(brush, Grid({{low.x, high.x}}, {{low.y, high.y}}, uv, ShadeOf(*this, shade)), toWorld);
}

GLINT_COMPONENT(Image);
GLINT_COMPONENT(RawImage);

}  // namespace glint
