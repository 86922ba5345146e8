/*
 * Remembers a text's layout and measurements until their inputs change, and draws the layout as
 * coats of distance-field quads. The coats go to the queue from back to front: glow, shadow,
 * outline, then the letters themselves, and those of zero alpha are skipped. All take their glyphs
 * from one shared atlas.
 */
#include "engine/render/text/text_block.h"

#include <optional>

#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/render/text/distance_field.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

// In ems.
constexpr float BOLD_WEIGHT = 0.018f;
constexpr float FALLBACK_WEIGHT = 0.008f;  // The fallback face is lighter than the main one.
constexpr float SHADOW_BLUR = 0.03f;
constexpr float GLOW_BLUR = 0.14f;
constexpr float MAX_SPREAD = 0.22f;
constexpr float SMOOTHING_ROOM = 0.07f;

struct TextResources {
    GlyphAtlas atlas;
    MaterialPtr material = Material::Create("Text");
};

/// One pass over all the glyphs: their shapes, grown, blurred and shifted by so many ems.
struct Coat {
    Color color;
    float grow = 0, blur = 0;
    Vec2 shift{0, 0};
    bool takesMarkupColor = false;
    bool greyed = false;
};

void DrawGlyph(DrawQueue& queue, const Mat4& toWorld, const PlacedGlyph& glyph, const Coat& coat) {
    TextResources& resources = World::Service<TextResources>();
    const GlyphAtlas::Entry& entry = resources.atlas.Find(glyph.glyph);
    if (!entry.page) return;

    const float weight =
        (glyph.style.bold ? BOLD_WEIGHT : 0) + (glyph.glyph.face == font::Face::Fallback ? FALLBACK_WEIGHT : 0);
    // Growth and blur together stay within MAX_SPREAD, and growth is what gives way: the glow asks
    // for 0.22 with a blur of 0.14 and gets 0.08.
    const float grow = std::min(coat.grow + weight, MAX_SPREAD - coat.blur);
    // As fractions of the field's full range: an ungrown glyph has its edge at one half, and
    // growing lowers it. Each vertex carries the pair, so all coats share one material.
    const Vec2 edgeAndBlur = Vec2(FIELD_REACH - grow, coat.blur) / (2 * FIELD_REACH);
    const std::optional<Color> marked = coat.takesMarkupColor ? glyph.style.color : std::nullopt;
    const Color markedOrCoat = marked ? marked->WithAlpha(marked->a * coat.color.a) : coat.color;
    const Color color = coat.greyed ? markedOrCoat.Greyed() : markedOrCoat;

    // Most coats use little of the field's margin, and leaving the rest out saves fill rate.
    const Vec2 low = std::max(FIELD_REACH - grow - coat.blur - SMOOTHING_ROOM, 0.f) / entry.area.Size(),
               high = 1.f - low;
    const auto corner = [&](Vec2 at) {
        const Vec2 position = glyph.pen + (glm::mix(entry.area.min, entry.area.max, at) + coat.shift) * glyph.size;
        return Vertex{Vec3(position, 0), glm::mix(entry.uv.min, entry.uv.max, at), color, edgeAndBlur};
    };
    const Vertex corners[] = {corner(low), corner({high.x, low.y}), corner(high), corner({low.x, high.y})};
    queue.AddQuads({.material = resources.material.get(), .texture = entry.page}, corners, toWorld);
}

}  // namespace

bool TextBlock::Inputs::Update(const std::string& newText, const TextFormat& newFormat, Vec2 newBox) {
    // Compares by value, so fields can be written without notice. New inputs are stored at once,
    // so a caller that gets true must recompute, or the stale result will pass for current.
    if (text == newText && format == newFormat && box == newBox) return false;
    *this = {newText, newFormat, newBox};
    return true;
}

TextFormat TextBlock::Format() const {
    return {size, minSize, bestFit, wrap, richText, bold, lineSpacing, FractionOf(align)};
}

const TextLayout& TextBlock::Layout() const {
    const Vec2 box = TextBox().Size();
    if (_layoutInputs.Update(text, Format(), box)) _layout = LayOutText(text, Format(), box);
    return _layout;
}

Vec2 TextBlock::Measure(float width) const {
    // Separate slots, so that asking for the unwrapped and the wrapped extent in turn does not
    // make each evict the other. The wrapped slot remembers one width.
    Measurement& known = std::isinf(width) ? _unwrapped : _wrapped;
    if (known.inputs.Update(text, Format(), {width, 0})) known.extent = MeasureText(text, Format(), width);
    return known.extent;
}

std::string TextBlock::PlainText() const { return richText ? StripMarkup(text) : text; }

void TextBlock::DrawText(DrawQueue& queue, const Mat4& toWorld, Color color, Color glow, bool greyed) const {
    const TextLayout& layout = Layout();
    Mat4 boxToWorld = toWorld;
    // Glyph pens are measured from the box's lower left corner, so the origin moves there;
    // rotation and scale stay.
    boxToWorld[3] = toWorld * Vec4(TextBox().min, 0, 1);
    const auto paint = [&](Coat coat) {
        if (coat.color.a <= 0) return;
        coat.greyed = greyed;
        for (const PlacedGlyph& glyph : layout.glyphs) DrawGlyph(queue, boxToWorld, glyph, coat);
    };
    // What lies under fading letters fades faster, or it would show through and darken them.
    const float opacity = Clamp01(color.a);
    // At half opacity, a coat of alpha 0.8 is drawn at 0.8 * 0.25 = 0.2.
    const auto under = [&](Color coat) { return coat.WithAlpha(coat.a * opacity * opacity); };

    paint({glow.WithAlpha(glow.a * opacity), MAX_SPREAD, GLOW_BLUR});
    // Grown by the outline's width, so that the shadow matches the outlined letters.
    if (shadow != Vec2(0)) paint({under(shadowColor), outline, SHADOW_BLUR, shadow});
    if (outline > 0) paint({under(outlineColor), outline});
    paint({.color = color.WithAlpha(opacity), .takesMarkupColor = true});
}

}  // namespace glint
