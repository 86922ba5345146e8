/*
 * Computes the slots of one entry and deals its kinds out to them. A list under "bricks" or "put"
 * is a picture, whose letters fix both places and kinds. Otherwise the places come from a track, a
 * grid or loose points, looked for in that order, and the words of the pattern are then repeated
 * over them. Each branch first refuses the keys that its shape has no use for.
 */
#include "elements/levels/row.h"

#include <fmt/core.h>

#include "elements/game_element.h"

namespace glint::levels {
namespace {

/// Leaves room for a ball to pass between two pegs.
constexpr float PEG_SPACING = 0.9f;
constexpr Vec2 BRICK_SPACING{0.6f, 0.3f};
// A brick on a track may be shortened or lengthened within these factors; beyond them BrickSlots
// fails.
constexpr float LEAST_STRETCH = 0.4f, MOST_STRETCH = 2.5f;

constexpr std::string_view POINT_KEYS[] = {"points"};
constexpr std::string_view GRID_KEYS[] = {"grid", "spacing", "stagger"};
constexpr std::string_view PICTURE_KEYS[] = {"legend", "spacing", "stagger"};
// Also handed to OneOf, which makes the two exclude each other. Bricks may combine "count" with
// "gap".
constexpr std::string_view PEG_DENSITIES[] = {"count", "spacing"};
constexpr std::string_view BRICK_TRACK_KEYS[] = {"count", "gap"};

Slot SlotAt(Spot spot, float stretch = 1) { return {spot, {}, stretch}; }
// `local` is a place in the layout; the frame moves it onto the board and gives the heading.
Slot SlotAt(const Frame& frame, Vec2 local) { return SlotAt({frame.Point(local), frame.angle}); }

/// Columns and rows around the frame's origin, from the top left.
class Grid {
public:
    // The middle is in units of cells: 4 columns and 3 rows give (1.5, 1). With a spacing of 0.9,
    // cell (0, 0) then lies at (-1.35, 0.9).
    Grid(const Data& entry, Form form, int columns, int rows)
        : _middle(Vec2(columns - 1, rows - 1) / 2.f),
          _spacing(form == Form::Brick ? BRICK_SPACING : Vec2(PEG_SPACING)),
          _staggered(Read(entry, "stagger", false)) {
        if (const auto spacing = entry.Find("spacing")) _spacing = Extent(*spacing);
    }

    // Rows count from 0, so the second, fourth and so on are shifted.
    bool IsShifted(int row) const { return _staggered && row % 2 == 1; }
    Vec2 Cell(int column, int row) const {
        return Vec2(column + (IsShifted(row) ? 0.5f : 0) - _middle.x, _middle.y - row) * _spacing;
    }

private:
    Vec2 _middle, _spacing;
    bool _staggered;
};

std::vector<Slot> GridSlots(const Data& entry, Form form, const Frame& frame) {
    const Data size = entry["grid"];
    if (size.Size() != 2) size.Fail("expected [columns, rows]");
    const int columns = CountIn(size[0], 1, 100), rows = CountIn(size[1], 1, 100);
    const Grid grid(entry, form, columns, rows);
    std::vector<Slot> slots;
    for (int row = 0; row < rows; ++row) {
        // A shifted row has one cell fewer, which keeps it centred: of 4 columns it fills 3, at
        // -1, 0 and 1 times the spacing. A single column leaves shifted rows empty.
        for (int column = 0; column < columns - grid.IsShifted(row); ++column) {
            slots.push_back(SlotAt(frame, grid.Cell(column, row)));
        }
    }
    return slots;
}

std::vector<Slot> PictureSlots(const Data& entry, const Data& lines, Form form, const Frame& frame) {
    const std::map<char, Token> legend = ReadLegend(entry.Find("legend"), form);
    int columns = 0;
    // The longest line sets the width. Shorter ones begin at the same left edge and are not
    // centred.
    for (const Data& line : lines.Items()) columns = std::max(columns, static_cast<int>(line.Text().size()));
    const Grid grid(entry, form, columns, lines.Size());
    std::vector<Slot> slots;
    for (int row = 0; row < lines.Size(); ++row) {
        // Each char takes up one cell, and all must be in the legend, spaces too. Unlike in a
        // grid, a staggered row keeps all its cells.
        for (int column = 0; const char letter : lines[row].Text()) {
            if (!legend.contains(letter)) lines[row].Fail(fmt::format("'{}' is not in the legend", letter));
            slots.emplace_back(SlotAt(frame, grid.Cell(column++, row))).token = legend.at(letter);
        }
    }
    return slots;
}

// Rounds to whole steps, so the real spacing differs a little from the one asked for: a length of
// 10 at 0.9 gives 11 steps of about 0.91. The lower bound keeps a short part from getting 0 steps,
// by which callers divide.
int StepsAlong(const Track& track, float spacing) {
    return std::clamp(RoundToInt(track.Length() / spacing), 1, MOST_PIECES);
}

/// By count they are even over the whole track; by spacing, every corner gets one too.
std::vector<Slot> PegSlots(const Data& entry, const Track& track) {
    std::vector<Slot> slots;
    const auto fill = [&](const Track& part, int steps) {
        // Leaves out the end of the part, because the next part starts there and would put a
        // second peg on the corner.
        for (int i = 0; i < steps; ++i) slots.push_back(SlotAt(part.At(part.Length() * i / steps)));
    };
    const std::string_view density = OneOf(entry, PEG_DENSITIES);
    if (density == "count") {
        // An open track has one peg more than steps: a count of 5 makes 4 steps here and the last
        // peg below. That is why it needs at least 2. On a closed track the end is the start, so 5
        // pegs take 5 steps.
        fill(track, track.IsClosed() ? CountIn(entry["count"], 1) : CountIn(entry["count"], 2) - 1);
    } else {
        const float spacing = density.empty() ? PEG_SPACING : NumberIn(entry["spacing"], 0.1f, LONGEST);
        for (const Track& part : track.IsAngular() ? track.Sides() : std::vector{track}) {
            fill(part, StepsAlong(part, spacing));
        }
    }
    // The far end of an open track, which the steps have left out.
    if (!track.IsClosed()) slots.push_back(SlotAt(track.At(track.Length())));
    return slots;
}

std::vector<Slot> BrickSlots(const Data& entry, const Track& track, float gap) {
    const float width = GameElementsPrefabUtility::EnumToWidth(GameElement::CIRCLE_BLUE);
    const std::optional<Data> asked = entry.Find("count");
    std::vector<Slot> slots;
    for (const Track& part : track.IsAngular() ? track.Sides() : std::vector{track}) {
        // On an angular track the count holds for each side, not for the whole: a triangle with a
        // count of 4 gets 12 bricks.
        const int count = asked ? CountIn(*asked, 1) : StepsAlong(part, width + gap);
        // The pitch is a brick with its gap. For a width of 0.5, a gap of 0.1 and a side of 3.2, 5
        // bricks have a pitch of 0.64 and a stretch of 0.54 / 0.5 = 1.08. A gap wider than the
        // pitch makes the stretch negative, which the test below refuses too.
        const float pitch = part.Length() / count, stretch = (pitch - gap) / width;
        if (stretch < LEAST_STRETCH || stretch > MOST_STRETCH) {
            asked.value_or(entry).Fail(fmt::format("the bricks would be {:.2f} long", pitch - gap));
        }
        // Bricks sit in the middle of their pitch, so half a gap remains at either end of the
        // part.
        for (int i = 0; i < count; ++i) slots.push_back(SlotAt(part.At((i + 0.5f) * pitch), stretch));
    }
    return slots;
}

}  // namespace

Row Row::Read(const Data& entry, const Frame& frame, Keys otherKeys) {
    Row row;
    row.form = entry.Find("bricks") ? Form::Brick : Form::Peg;
    const Data kinds = entry[row.form == Form::Brick ? "bricks" : "put"];
    // Pictures return early: their slots already have tokens, which the pattern below would
    // overwrite.
    if (kinds.IsList()) {
        AllowOnly(entry, {otherKeys, PICTURE_KEYS});
        row.slots = PictureSlots(entry, kinds, row.form, frame);
        return row;
    }

    row.track = Track::Read(entry, frame);
    if (row.track && row.form == Form::Brick) {
        AllowOnly(entry, {otherKeys, Track::SHAPES, BRICK_TRACK_KEYS});
        if (const auto gap = entry.Find("gap")) row.gap = NumberIn(*gap, 0, LONGEST);
        row.slots = BrickSlots(entry, *row.track, row.gap);
    } else if (row.track) {
        AllowOnly(entry, {otherKeys, Track::SHAPES, PEG_DENSITIES});
        row.slots = PegSlots(entry, *row.track);
    } else if (entry.Find("grid")) {
        AllowOnly(entry, {otherKeys, GRID_KEYS});
        row.slots = GridSlots(entry, row.form, frame);
    } else {
        AllowOnly(entry, {otherKeys, POINT_KEYS});
        const std::optional<Data> points = entry.Find("points");
        // Without any shape there is a single piece, at the frame's origin.
        for (const Vec2& point : points ? Points(*points, 1) : std::vector{Vec2(0)}) {
            row.slots.push_back(SlotAt(frame, point));
        }
    }

    const std::vector<Token> pattern = ReadPattern(kinds, row.form);
    // With a pattern of 3 words, slot 3 starts over at word 0. Empty places use up a slot as well,
    // and so leave a hole in the row.
    for (std::size_t i = 0; i < row.slots.size(); ++i) row.slots[i].token = pattern[i % pattern.size()];
    return row;
}

}  // namespace glint::levels
