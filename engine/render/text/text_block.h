/// What interface labels and text in the world have in common. `Get<TextBlock>()` finds either.
#pragma once

#include <string>

#include "engine/math/alignment.h"
#include "engine/render/text/text_layout.h"

namespace glint {

class DrawQueue;

/// Write to any field at any time; the text is set again when it is next needed.
class TextBlock {
public:
    std::string text;
    float size = 32;      ///< The height of an em; with `bestFit`, the largest.
    float minSize = 10;   ///< The smallest that `bestFit` may choose.
    bool bestFit = true;  ///< Shrinks the text until it fits its box.
    bool wrap = true;
    bool richText = true;
    bool bold = false;
    Alignment align = Alignment::Center;
    float lineSpacing = 1;

    // Widths and offsets are in ems, so that they follow the size. Outline and glow reach 0.22 at most.
    float outline = 0;
    Color outlineColor = Color::Bytes(0x1b, 0x22, 0x50);
    Vec2 shadow{0, 0};  ///< Zero: none.
    Color shadowColor = Color::Bytes(0x10, 0x12, 0x30, 0x80);
    Color glowColor = Color::Clear();

    virtual ~TextBlock() = default;

    /// The text as it is set in its present box.
    const TextLayout& Layout() const;
    /// The size that best fit chose; 0 without text.
    int SizeUsed() const { return RoundToInt(Layout().size); }
    /// The room that the text takes at its full size when wrapped at that width.
    Vec2 Measure(float width = INFINITY) const;
    /// Without mark-up.
    std::string PlainText() const;

protected:
    static void DescribeText(auto& type) {
        type.Field("text", &TextBlock::text)
            .Field("size", &TextBlock::size)
            .Field("minSize", &TextBlock::minSize)
            .Field("bestFit", &TextBlock::bestFit)
            .Field("wrap", &TextBlock::wrap)
            .Field("richText", &TextBlock::richText)
            .Field("bold", &TextBlock::bold)
            .Field("align", &TextBlock::align)
            .Field("lineSpacing", &TextBlock::lineSpacing)
            .Field("outline", &TextBlock::outline)
            .Field("outlineColor", &TextBlock::outlineColor)
            .Field("shadow", &TextBlock::shadow)
            .Field("shadowColor", &TextBlock::shadowColor)
            .Field("glowColor", &TextBlock::glowColor);
    }

    virtual Rect TextBox() const = 0;
    /// The alpha of `color` fades everything, including colours from mark-up.
    /// Greyed, every colour is drained and dimmed, those of mark-up, outline, shadow and glow too.
    void DrawText(DrawQueue& queue, const Mat4& toWorld, Color color, Color glow, bool greyed = false) const;

private:
    /// What a remembered result was made from.
    struct Inputs {
        std::string text;
        TextFormat format;
        Vec2 box;

        /// True when they differed.
        bool Update(const std::string& newText, const TextFormat& newFormat, Vec2 newBox);
    };
    struct Measurement {
        Inputs inputs;
        Vec2 extent;
    };

    TextFormat Format() const;

    mutable Inputs _layoutInputs;
    mutable TextLayout _layout;
    /// Layouts ask for both in every frame.
    mutable Measurement _unwrapped, _wrapped;
};

}  // namespace glint
