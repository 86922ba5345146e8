#include "engine/render/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <span>

#include "engine/render/text/line_breaks.h"
#include "engine/render/text/unicode.h"

namespace glint {
namespace {

// In ems. The baseline is placed so that capitals and digits look centred in their line.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float BASELINE_DEPTH = 0.97f;
constexpr float BOLD_TRACKING = 0.03f;
/// Lets text fit a box that was measured from it, whatever the rounding.
constexpr float TOLERANCE = 0.01f;

/// A glyph with what wrapping needs to know of it.
struct Sort {
    font::ShapedGlyph shaped;
    CharacterStyle style;
    bool space, newline, hyphen;
    LineStart lineStart;

    float Advance() const { return (shaped.advance + (style.bold ? BOLD_TRACKING : 0)) * style.scale; }
};

struct Line {
    std::span<const Sort> sorts;
    float width = 0;  ///< In ems, without trailing space.
    float scale = 1;  ///< Of its largest glyph.
    bool splitsWord = false;
    /// Ends where a line ends only if it must, as inside a long run of hiragana or after a word of one letter.
    bool lastResort = false;
};

/// The lines that a text breaks into at one size.
struct Block {
    std::vector<Line> lines;
    Vec2 extent{0, 0};

    bool Fits(Vec2 box) const {
        return extent.x <= box.x + TOLERANCE && extent.y <= box.y + TOLERANCE &&
               std::ranges::none_of(lines, &Line::splitsWord);
    }
};

StyledText Unstyled(std::string_view text) {
    StyledText plain{DecodeUtf8(text), {}};
    plain.styles.resize(plain.characters.size());
    return plain;
}

std::vector<Sort> Compose(std::string_view source, const TextFormat& format) {
    StyledText text = format.richText ? ParseMarkup(source, format.size) : Unstyled(source);
    std::ranges::replace(text.characters, U'\t', U' ');
    for (CharacterStyle& style : text.styles) style.bold |= format.bold;
    const std::vector<LineStart> lineStarts = LineStarts(text.characters);
    std::vector<Sort> sorts;
    for (const font::ShapedGlyph& shaped : font::Shape(text.characters)) {
        const char32_t character = text.characters[shaped.character];
        if (character == U'\r') continue;
        sorts.push_back({shaped, text.styles[shaped.character], IsBreakingSpace(character), character == U'\n',
                         character == U'-', lineStarts[shaped.character]});
    }
    return sorts;
}

Line MeasureLine(std::span<const Sort> sorts, bool splitsWord) {
    Line line{sorts, 0, sorts.empty() ? 1.f : 0.f, splitsWord};
    float pen = 0;
    for (const Sort& sort : sorts) {
        line.scale = std::max(line.scale, sort.style.scale);
        if (sort.newline) break;
        pen += sort.Advance();
        if (!sort.space) line.width = pen;
    }
    return line;
}

/// As much of the text's start as goes on one line; always at least one glyph.
Line FirstLine(std::span<const Sort> sorts, float widthInEms) {
    float pen = 0;
    std::size_t lastBreak = 0, lastResort = 0;
    for (std::size_t i = 0; i < sorts.size(); ++i) {
        if (sorts[i].newline) return MeasureLine(sorts.first(i + 1), false);
        if (sorts[i].lineStart == LineStart::ALWAYS) lastBreak = i;
        if (sorts[i].lineStart == LineStart::IF_NEEDED) lastResort = i;
        pen += sorts[i].Advance();
        if (pen > widthInEms && i > 0 && !sorts[i].space) {
            const bool resorts = lastBreak == 0 && lastResort > 0;
            if (resorts) lastBreak = lastResort;
            Line line = MeasureLine(sorts.first(lastBreak > 0 ? lastBreak : i), lastBreak == 0);
            line.lastResort = resorts;
            return line;
        }
    }
    return MeasureLine(sorts, false);
}

/// The lines of one paragraph, its newline included, each as long as it can be.
std::vector<Line> FillLines(std::span<const Sort> sorts, float widthInEms) {
    std::vector<Line> lines;
    while (!sorts.empty()) {
        const Line& line = lines.emplace_back(FirstLine(sorts, widthInEms));
        sorts = sorts.subspan(line.sorts.size());
    }
    return lines;
}

float Height(const std::vector<Line>& lines) {
    float ems = 0;
    for (const Line& line : lines) ems += line.scale;
    return ems;
}

/// The narrowest width that takes the paragraph in as many lines as filling them gives, no more height, cuts no word
/// and ends no more lines where they end only if they must; and those lines as filled at that width.
std::vector<Line> NarrowestLines(std::span<const Sort> paragraph, float widthInEms) {
    constexpr float PRECISION = 0.01f;  // In ems.
    std::vector<Line> best = FillLines(paragraph, widthInEms);
    if (best.size() < 2 || std::ranges::any_of(best, &Line::splitsWord)) return best;
    const float height = Height(best) + TOLERANCE;
    const auto resorts = std::ranges::count_if(best, &Line::lastResort);
    float tooNarrow = 0, wideEnough = widthInEms;
    while (wideEnough - tooNarrow > PRECISION) {
        const float middle = (tooNarrow + wideEnough) / 2;
        std::vector<Line> lines = FillLines(paragraph, middle);
        if (lines.size() == best.size() && Height(lines) <= height && std::ranges::none_of(lines, &Line::splitsWord) &&
            std::ranges::count_if(lines, &Line::lastResort) <= resorts) {
            wideEnough = middle;
            best = std::move(lines);
        } else {
            tooNarrow = middle;
        }
    }
    return best;
}

/// How uneven a line makes its paragraph look: its shortfall from the widest, squared, so that one short line weighs
/// more than several a little short. A last line that holds one word alone counts twice, since that is what the eye
/// takes for a word left over.
float Raggedness(float shortfall, bool wordLeftOver) { return shortfall * shortfall * (wordLeftOver ? 2.f : 1.f); }

/// The same number of lines as filling them gives, but as even as they can be made, so that the last does not hold a
/// word alone: no wider than the narrowest width that takes them (`NarrowestLines`), and of all the ways to break them
/// within it, the one that ends the fewest lines where they end only if they must, parts the fewest hyphenated words,
/// and then is the least ragged.
std::vector<Line> BalancedLines(std::span<const Sort> paragraph, float widthInEms) {
    std::vector<Line> narrowest = NarrowestLines(paragraph, widthInEms);
    const std::size_t count = narrowest.size();
    if (count < 2 || std::ranges::any_of(narrowest, &Line::splitsWord)) return narrowest;
    const float widest = std::ranges::max(narrowest, {}, &Line::width).width;
    const float limit = widest + TOLERANCE / 100;

    // The places where a line may start, the paragraph's end last, and the pen and the end of the ink before each
    // sort, so that a line's width is a difference.
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 1; i < paragraph.size(); ++i) {
        if (paragraph[i].lineStart != LineStart::NEVER && !paragraph[i].newline) starts.push_back(i);
    }
    starts.push_back(paragraph.size());
    // The last place where a line may start without need: a last line from there on holds one word alone.
    std::size_t lastWord = 0;
    for (std::size_t place = 0; place + 1 < starts.size(); ++place) {
        if (paragraph[starts[place]].lineStart == LineStart::ALWAYS) lastWord = place;
    }
    std::vector<float> pen(paragraph.size() + 1, 0);
    std::vector<std::size_t> inkEnd(paragraph.size() + 1, 0);
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const Sort& sort = paragraph[i];
        pen[i + 1] = pen[i] + (sort.newline ? 0 : sort.Advance());
        inkEnd[i + 1] = sort.space || sort.newline ? inkEnd[i] : i + 1;
    }
    const auto widthOf = [&](std::size_t from, std::size_t to) {
        return inkEnd[to] > from ? pen[inkEnd[to]] - pen[from] : 0.f;
    };

    // For each number of lines and each place, the best way to set that many lines before it, and where the last of
    // them starts; compared first by the lines that end only if they must, then by those that part a hyphenated word
    // ("veux-/tu"), then by raggedness.
    struct Way {
        long resorts = std::numeric_limits<long>::max();  // None yet.
        long hyphens = 0;
        float raggedness = std::numeric_limits<float>::infinity();
        std::size_t from = 0;
        bool operator<(const Way& other) const {
            if (resorts != other.resorts) return resorts < other.resorts;
            return hyphens != other.hyphens ? hyphens < other.hyphens : raggedness < other.raggedness;
        }
    };
    const std::size_t places = starts.size();
    std::vector<std::vector<Way>> ways(count + 1, std::vector<Way>(places));
    ways[0][0] = {0, 0, 0, 0};
    for (std::size_t lines = 1; lines <= count; ++lines) {
        for (std::size_t to = 1; to < places; ++to) {
            const bool last = to + 1 == places;
            if (last != (lines == count)) continue;
            const bool resort = !last && paragraph[starts[to]].lineStart == LineStart::IF_NEEDED;
            const bool hyphen = !last && paragraph[starts[to] - 1].hyphen;
            for (std::size_t from = to; from-- > 0;) {
                const float width = widthOf(starts[from], starts[to]);
                if (width > limit) break;
                const Way& before = ways[lines - 1][from];
                if (before.resorts == std::numeric_limits<long>::max()) continue;
                const Way way{before.resorts + (resort ? 1 : 0), before.hyphens + (hyphen ? 1 : 0),
                              before.raggedness + Raggedness(widest - width, last && from >= lastWord), from};
                if (way < ways[lines][to]) ways[lines][to] = way;
            }
        }
    }
    if (ways[count][places - 1].resorts == std::numeric_limits<long>::max()) return narrowest;

    std::vector<Line> lines(count);
    for (std::size_t line = count, to = places - 1; line-- > 0;) {
        const std::size_t from = ways[line + 1][to].from;
        lines[line] = MeasureLine(paragraph.subspan(starts[from], starts[to] - starts[from]), false);
        lines[line].lastResort = to + 1 < places && paragraph[starts[to]].lineStart == LineStart::IF_NEEDED;
        to = from;
    }
    return Height(lines) <= Height(narrowest) + TOLERANCE ? lines : narrowest;
}

/// `balanced` evens out the lines of each paragraph, which takes longer and changes neither their number nor whether
/// the text fits.
Block BreakLines(std::span<const Sort> sorts, const TextFormat& format, float size, float width, bool balanced) {
    const float widthInEms = format.wrap ? (width + TOLERANCE) / size : std::numeric_limits<float>::infinity();
    Block block;
    while (!sorts.empty()) {
        const auto newline = std::ranges::find_if(sorts, &Sort::newline);
        const auto paragraph = sorts.first(newline == sorts.end() ? sorts.size() : newline - sorts.begin() + 1);
        sorts = sorts.subspan(paragraph.size());
        const std::vector<Line> lines =
            balanced && format.wrap ? BalancedLines(paragraph, widthInEms) : FillLines(paragraph, widthInEms);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            block.lines.push_back(lines[i]);
            block.extent.x = std::max(block.extent.x, lines[i].width * size);
            const bool last = sorts.empty() && i + 1 == lines.size();
            block.extent.y += LINE_HEIGHT * lines[i].scale * size * (last ? 1 : format.lineSpacing);
        }
    }
    return block;
}

float BestSize(std::span<const Sort> sorts, const TextFormat& format, Vec2 box) {
    const auto fitsAt = [&](float size) { return BreakLines(sorts, format, size, box.x, false).Fits(box); };
    if (!format.bestFit || format.size <= format.minSize || fitsAt(format.size)) return format.size;
    float fitting = std::max(std::ceil(format.minSize), 1.f), tooLarge = std::ceil(format.size);
    while (tooLarge - fitting > 1) {
        const float middle = std::floor((fitting + tooLarge) / 2);
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    return std::min(fitting, format.size);
}

void PlaceLine(const Line& line, Vec2 pen, TextLayout& layout) {
    for (const Sort& sort : line.sorts) {
        const float size = layout.size * sort.style.scale;
        if (!sort.space && !sort.newline) {
            const Vec2 offset(sort.shaped.offsetX, sort.shaped.offsetY);
            layout.glyphs.push_back({sort.shaped.glyph, pen + offset * size, size, sort.style});
        }
        pen.x += sort.Advance() * layout.size;
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box) {
    TextLayout layout;
    if (text.empty() || format.size <= 0) return layout;
    const std::vector<Sort> sorts = Compose(text, format);
    layout.size = BestSize(sorts, format, box);
    const Block block = BreakLines(sorts, format, layout.size, box.x, true);
    layout.extent = block.extent;
    layout.lineCount = static_cast<int>(block.lines.size());
    layout.fits = block.Fits(box);

    float top = (box.y - block.extent.y) * format.align.y + block.extent.y;
    for (const Line& line : block.lines) {
        layout.lineWidths.push_back(line.width * layout.size);
        layout.lineStarts.push_back(line.sorts.empty() ? 0 : line.sorts.front().shaped.character);
        const float em = line.scale * layout.size;
        PlaceLine(line, {(box.x - line.width * layout.size) * format.align.x, top - BASELINE_DEPTH * em}, layout);
        top -= LINE_HEIGHT * em * format.lineSpacing;
    }
    return layout;
}

Vec2 MeasureText(std::string_view text, const TextFormat& format, float width) {
    return BreakLines(Compose(text, format), format, format.size, width, true).extent;
}

Rect InkOf(const PlacedGlyph& placed) {
    // Measured once for each glyph, in ems, at a size that keeps it to a fraction of a pixel of a large text.
    constexpr int PIXELS_PER_EM = 64;
    static std::map<font::Glyph, Rect> inks;
    auto ink = inks.find(placed.glyph);
    if (ink == inks.end()) {
        const font::Bitmap bitmap = font::Rasterize(placed.glyph, PIXELS_PER_EM);
        const Vec2 low(bitmap.left, bitmap.top - bitmap.height), high(bitmap.left + bitmap.width, bitmap.top);
        ink = inks.emplace(placed.glyph, Rect{low / float(PIXELS_PER_EM), high / float(PIXELS_PER_EM)}).first;
    }
    if (ink->second.Width() <= 0 || ink->second.Height() <= 0) return {placed.pen, placed.pen};
    return {placed.pen + ink->second.min * placed.size, placed.pen + ink->second.max * placed.size};
}

}  // namespace glint
