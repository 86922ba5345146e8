// Expands a level file (docs/levels.md) into a plain scene.
#include <fmt/core.h>

#include "elements/levels/motion.h"
#include "elements/levels/piece.h"
#include "engine/scene/scenes.h"

namespace glint::levels {
namespace {

/// Between the walls, above the water, and no higher than undo reaches.
constexpr Rect BOARD{{-6, 5}, {6, 14}};
constexpr float SAME_PLACE = 0.02f;

constexpr std::string_view CONTENT_KEYS[] = {"put", "bricks", "group"};
constexpr std::string_view ENTRY_KEYS[] = {"at",    "turn",  "scale", "mirror", "radial", "repeat", "travel",
                                           "slide", "swing", "spin",  "pivot",  "put",    "bricks", "group",
                                           "name",  "angle", "along", "size",   "with",   "each"};
// Everything listed before "name", so the order of ENTRY_KEYS matters: a key meant for rows only
// has to come after it, or groups would accept it too.
constexpr Keys GROUP_KEYS = Keys(ENTRY_KEYS).first(std::ranges::find(ENTRY_KEYS, "name") - ENTRY_KEYS);

// The frame itself comes first, then its images. With "xy", a point at (1, 2) also appears at (-1,
// 2), (1, -2) and (-1, -2); the last is a half turn, which does not reverse the sense of turning.
std::vector<Frame> MirrorImages(const Data& entry, const Frame& outer) {
    const std::optional<Data> mirror = entry.Find("mirror");
    if (!mirror) return {outer};
    if (mirror->Text() == "x") return {outer, outer.MirroredInX()};
    if (mirror->Text() == "y") return {outer, outer.MirroredInY()};
    if (mirror->Text() != "xy") mirror->Fail(R"(expected "x", "y" or "xy")");
    return {outer, outer.MirroredInX(), outer.MirroredInY(), outer.Turned(180)};
}

/// The entry's own frame, for each of its mirror images and repeats.
std::vector<Frame> Placements(const Data& entry, const Frame& outer) {
    int copies = 1;
    Vec2 step;
    if (const auto repeat = entry.Find("repeat")) {
        repeat->AllowOnly({"count", "step"});
        copies = CountIn((*repeat)["count"], 1, 100);
        step = Read<Vec2>((*repeat)["step"]);
    }
    const Vec2 at = Read(entry, "at", Vec2(0));
    const float turn = Read(entry, "turn", 0.f);
    const float scale = entry.Find("scale") ? NumberIn(entry["scale"], 0.05f, 20) : 1;

    std::vector<Frame> frames;
    for (const Frame& image : MirrorImages(entry, outer)) {
        for (float copy = 0; copy < copies; ++copy) {
            // The step is taken in the image's frame before turn and scale, so neither alters the
            // spacing. At [1, 8] with step [2, 0] and count 3, x is 1, 3 and 5, and an "x" mirror
            // adds -1, -3 and -5: six frames.
            frames.push_back(image.MovedTo(at + step * copy).Turned(turn).Scaled(scale));
        }
    }
    return frames;
}

// Builds the level in two passes over one tree: entries become nodes under _root and pieces in
// _pieces, then the pieces fill in their fields.
class LevelExpander {
public:
    Json Expand(const Data& file) {
        file.AllowOnly({"format", "pieces"});
        AddEntries(file["pieces"], {}, _root);
        // Waits until every entry is read, since a field may name a piece that comes later in the
        // file.
        for (Piece& piece : _pieces) {
            piece.ApplyFields([&](const std::string& name, const Data& place) { return Nearest(name, piece, place); });
        }
        _root.Component("TilesToBend")["tileList"] = _tilesToBend;
        return {{"objects", Json::array({_root.Write()})}};
    }

private:
    void AddEntries(const Data& list, const Frame& outer, Node& parent) {
        for (const Data& entry : list.Items()) {
            if (OneOf(entry, CONTENT_KEYS).empty()) entry.Fail(R"(needs "put", "bricks" or "group")");
            const int spokes = entry.Find("radial") ? CountIn(entry["radial"], 1, 100) : 1;
            for (const Frame& frame : Placements(entry, outer)) {
                // Each placement gets carriers of its own, but its spokes share them and so move
                // as one. With "radial" 3 they stand at 0, 120 and 240 degrees.
                Node& carrier = AddCarriers(entry, frame, parent);
                for (int spoke = 0; spoke < spokes; ++spoke)
                    AddEntry(entry, frame.Turned(360.f * spoke / spokes), carrier);
            }
        }
    }

    void AddEntry(const Data& entry, const Frame& frame, Node& parent) {
        const std::optional<Data> group = entry.Find("group");
        if (!group) return AddRow(entry, frame, parent);
        AllowOnly(entry, {GROUP_KEYS});
        if (const auto procession = Procession(entry)) procession->Fail("a group needs a shape to travel along");
        // The group's carrier becomes the parent of its entries, so their own motions are added to
        // its motion.
        AddEntries(*group, frame, parent);
    }

    void AddRow(const Data& entry, const Frame& frame, Node& parent) {
        const Row row = Row::Read(entry, frame, ENTRY_KEYS);
        const std::optional<Data> procession = Procession(entry);
        Node& holder = procession     ? AddCircuit(*procession, row, parent)
                       : row.IsBent() ? AddCurve(row, parent)
                                      : parent;

        const int count = static_cast<int>(row.slots.size());
        // index counts every slot and ordinal only the pieces made: in "a - b" the second piece
        // has index 2 and ordinal 1. Gaps thus keep their share of the track.
        for (int index = 0, ordinal = 0; index < count; ++index) {
            const Slot& slot = row.slots[index];
            if (!slot.token.kind || IsTaken(slot.position, holder)) continue;
            CheckRoom(entry, slot.position);
            const int serial = static_cast<int>(_pieces.size()) + 1;
            Piece& piece = _pieces.emplace_back(entry, frame, row.form, slot, holder, serial, ordinal++);
            // Four slots start their pieces at 0, 0.25, 0.5 and 0.75 of the way round, blanks
            // included.
            if (procession) JoinProcession(*procession, static_cast<float>(index) / count, piece.Object());
            if (row.IsBent()) {
                piece.Thread(index);
                _tilesToBend.push_back("@" + piece.ObjectName());
            }
        }
    }

    static Node& AddCurve(const Row& row, Node& parent) {
        Node& curve = parent.Add("Curve", parent.position);
        Json& spline = curve.Component("Spline") = row.track->SplineFields(curve.position);
        spline.update({{"piece", "CIRCLE_BLUE"}, {"gap", row.gap}, {"pieceCount", row.slots.size()}});
        return curve;
    }

    static Node& AddCircuit(const Data& procession, const Row& row, Node& parent) {
        // A procession runs round one way, so it needs single pieces on a track that closes; an
        // open one has no way back to its start.
        if (row.form == Form::Brick || !row.track || !row.track->IsClosed()) {
            procession.Fail("needs a shape, unless these are single pieces on a ring, loop or polygon");
        }
        Node& circuit = parent.Add("Path", parent.position);
        circuit.Component("SplineBase") = row.track->SplineFields(circuit.position);
        return circuit;
    }

    /// Mirrors, spokes and crossing rows may name one place twice; the first piece keeps it.
    static bool IsTaken(Vec2 position, const Node& holder) {
        // Only children of the same holder are compared, by where they stand before moving. A
        // hinge has a template as well, but its carriage differs from its holder's, so it does not
        // count as a piece here.
        return std::ranges::any_of(holder.children, [&](const Node& other) {
            return other.carriage == holder.carriage && other.keys.contains("template") &&
                   glm::distance(other.position, position) < SAME_PLACE;
        });
    }

    void CheckRoom(const Data& entry, Vec2 position) const {
        // Asked before the piece is added, so exactly MOST_PIECES are allowed; places already
        // taken never get here and do not count.
        if (std::ssize(_pieces) >= MOST_PIECES) entry.Fail(fmt::format("makes more than {} pieces", MOST_PIECES));
        if (BOARD.Contains(position)) return;
        entry.Fail(fmt::format("puts a piece at [{:.2f}, {:.2f}], off the board (x {} to {}, y {} to {})", position.x,
                               position.y, BOARD.min.x, BOARD.max.x, BOARD.min.y, BOARD.max.y));
    }

    std::string Nearest(const std::string& name, const Piece& asker, const Data& place) const {
        const auto away = [&](const Piece& piece) {
            return glm::distance(piece.Object().position, asker.Object().position);
        };
        const Piece* nearest = nullptr;
        for (const Piece& piece : _pieces) {
            // With a strict comparison, the piece made first wins a tie.
            if (&piece != &asker && piece.IsNamed(name) && (!nearest || away(piece) < away(*nearest))) nearest = &piece;
        }
        if (!nearest) place.Fail(fmt::format("no other piece is named \"{}\"", name));
        return nearest->ObjectName();
    }

    // Children sit in a std::list, so a Node reference stays good while more are added beside it.
    Node _root{{{"name", "Level"}, {"tag", "Level"}}, Vec2(0)};
    std::vector<Piece> _pieces;
    Json _tilesToBend = Json::array();
};

Data ExpandLevel(const Data& file) { return {LevelExpander().Expand(file), file.Source()}; }

[[maybe_unused]] const bool registered = Scenes::RegisterFormat("level", ExpandLevel);

}  // namespace
}  // namespace glint::levels
