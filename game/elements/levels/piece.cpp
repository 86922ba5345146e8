/*
 * Turns one filled slot of an entry into an object in the level's tree. The constructor adds the
 * node under its parent, poses it from the frame, the slot and the entry, and then lays snow and
 * candidate components on it. What the piece is comes from its template, whose prototype is
 * consulted for scale, element and fields; what differs is written as JSON keys on the node. Field
 * values come in a separate step, ApplyFields, because they may refer to other pieces by "@name"
 * and need a finder that knows those.
 */
#include "elements/levels/piece.h"

#include <fmt/core.h>

#include "elements/base/collisionable_object.h"
#include "elements/covers/cover.h"

namespace glint::levels {
namespace {

bool HasField(const TypeInfo& type, std::string_view name) {
    return std::ranges::any_of(type.fields, [&](const auto& field) { return field->name == name; }) ||
           (type.base && HasField(*type.base, name));
}

/// Reads the value into a spare component, so that a bad one is reported where the designer wrote it.
void CheckValue(const TypeInfo& type, const std::string& field, const Data& value) {
    const std::unique_ptr<Component> spare(type.create());
    const FieldView view = type.FindField(dynamic_cast<void*>(spare.get()), field);
    view.info->codec.load(view.value, value, {});
}

// A list counts as soon as one item in it, at any depth, begins with '@'.
bool IsReference(const Data& value) {
    return value.IsList() ? std::ranges::any_of(value.Items(), IsReference)
                          : value.IsText() && value.Text().starts_with('@');
}

// Keeps the shape of the reference: a list of two names becomes a list of two object names. The
// '@' is cut off before the lookup and put back in front of the name found.
Json Resolved(const Data& reference, const Piece::NameFinder& find) {
    if (!reference.IsList()) return "@" + find(reference.Text().substr(1), reference);
    Json list = Json::array();
    for (const Data& item : reference.Items()) list.push_back(Resolved(item, find));
    return list;
}

}  // namespace

Piece::Piece(const Data& entry, const Frame& frame, Form form, const Slot& slot, Node& parent, int serial, int ordinal)
    : _entry(entry), _ordinal(ordinal) {
    // The slot must hold a kind. An empty place has a null one, which would be dereferenced here,
    // so callers have to skip such slots.
    const Kind& kind = frame.mirrored ? slot.token.kind->Mirrored() : *slot.token.kind;
    _template = kind.TemplateFor(form);
    _node = &parent.Add(fmt::format("{} {}", _template.Prototype()->Name(), serial), slot.position);
    _node->keys["template"] = _template.Path();
    // Pose has to come before AddSnow, which reads the rotation written here to tell whether the
    // piece hangs upside down.
    Pose(kind, frame, form, slot);
    if (slot.token.snow) AddSnow();
    for (const std::string& type : slot.token.candidates) AddCandidate(type, form);
}

bool Piece::IsNamed(const std::string& name) const {
    const std::optional<Data> own = _entry.Find("name");
    return own && own->Text() == name;
}

void Piece::Pose(const Kind& kind, const Frame& frame, Form form, const Slot& slot) {
    // Bricks follow their track without being asked; pegs do so only with "along".
    const bool along = form == Form::Brick || Read(_entry, "along", false);
    const std::optional<Data> angle = _entry.Find("angle");
    float rotation = 0;
    // When none of these holds, the rotation stays 0 even if the layout is turned.
    if (along || angle || kind.facing != Kind::Facing::Nowhere) {
        // A mirrored track runs the other way, which the mirrored piece on it must not follow.
        const bool onTrack = along && !OneOf(_entry, Track::SHAPES).empty();
        // A brick on a mirrored track with heading 180 gets 180 + 180 = 360, which the wrap for
        // bricks below brings back to 0. Off a track the layout's own angle counts.
        rotation = onTrack ? slot.heading + (frame.mirrored ? 180 : 0) : frame.angle;
        // The entry's angle adds to that of the track or layout and does not replace it.
        if (angle) rotation += angle->Float() * frame.Handedness();
    }
    if (frame.mirrored && kind.facing == Kind::Facing::Right && !kind.flips) rotation += 180;
    // Bricks keep their lit edge, and their snow, on top.
    if (form == Form::Brick) rotation = Repeat(rotation + 90, 180) - 90;
    if (rotation != 0) _node->keys["rotation"] = rotation;

    // Stretch and mirroring touch only the width: a stretch of 1.2 on a mirrored kind that flips
    // gives (-1.2, 1).
    Vec2 scale(slot.stretch * (frame.mirrored && kind.flips ? -1 : 1), 1);
    if (const auto size = _entry.Find("size")) {
        const bool fitted = form == Form::Brick && !OneOf(_entry, Track::SHAPES).empty();
        if (fitted) size->Fail("bricks on a line or curve take their size from it");
        scale *= Extent(*size);
    }
    // The key holds the full local scale, so the template's own is multiplied in: a size of 2 on a
    // template scaled 0.5 is written as 1. Without a change no key is written.
    if (scale != Vec2(1)) _node->keys["scale"] = ToJson(scale * Vec2(_template.Prototype()->LocalScale()));
}

// The fields go under the name of the element's actual type, not under CollisionableObject. The
// template must have such an element.
Json& Piece::ElementFields() {
    return _node->Component(_template.Prototype()->Get<CollisionableObject>()->Type().name);
}

// Merges three keys into the element's fields, so a "cover" set by AddSnow stays.
void Piece::Thread(int slot) { ElementFields().update({{"curve", ".."}, {"curved", true}, {"index", slot}}); }

void Piece::AddSnow() {
    const Ref<CollisionableObject> element = _template.Prototype()->Get<CollisionableObject>();
    if (!element || !element->CanBeCovered()) _entry.Fail("snow cannot lie on " + _template.Prototype()->Name());
    Node& snow = _node->Add("SnowCover", _node->position);
    snow.keys["template"] = element->snowCoverPrefab.Path();
    // A missing rotation key means 0, since Pose leaves it out then.
    if (element->coverGravity && IsUpsideDown(Euler(0, 0, _node->keys.value("rotation", 0.f)))) {
        snow.keys["rotation"] = 180;
    }
    snow.Component("SnowCover") = {{"collisionableObject", ".."}, {"category", element->CoverCategory()}};
    ElementFields()["cover"] = "SnowCover";
}

void Piece::AddCandidate(const std::string& type, Form form) {
    const TypeInfo* candidate = TypeInfo::Find(type);
    if (!candidate) _entry.Fail("there is no component " + type);
    // Remembered so that SetField can find fields of components that the template itself lacks.
    _candidates.push_back(candidate);
    Json& fields = _node->Component(type);
    if (HasField(*candidate, "tileForm")) fields["tileForm"] = form == Form::Brick ? "square" : "circle";
}

// "with" gives every piece of the entry the same value, "each" deals out a list. As "each" comes
// second, it wins where both name a field.
void Piece::ApplyFields(const NameFinder& find) {
    if (const auto fields = _entry.Find("with")) {
        for (const auto& [field, value] : fields->Members()) SetField(std::string(field), value, find);
    }
    if (const auto fields = _entry.Find("each")) {
        for (const auto& [field, values] : fields->Members()) {
            // With three values, the piece of ordinal 4 takes index 4 % 3 = 1, the second. The max
            // keeps an empty list from causing a division by zero.
            SetField(std::string(field), values[_ordinal % std::max(values.Size(), 1)], find);
        }
    }
}

// The first component that has the field gets it: the candidates in the order they were added,
// then those of the template and its children. Other components with a field of that name are left
// alone.
void Piece::SetField(const std::string& field, const Data& value, const NameFinder& find) {
    const auto set = [&](const TypeInfo& type, Json& object) {
        // References skip the trial load, as their text is not yet the name of an object.
        if (!IsReference(value)) CheckValue(type, field, value);
        object["components"][type.name][field] = IsReference(value) ? Resolved(value, find) : value.Json();
    };
    for (const TypeInfo* candidate : _candidates) {
        if (HasField(*candidate, field)) return set(*candidate, _node->keys);
    }
    const Ref<SceneObject> root = _template.Prototype();
    for (const Ref<Component>& component : root->GetAllInChildren<Component>(Search::All)) {
        if (!HasField(component->Type(), field)) continue;
        if (component->Object() == root) return set(component->Type(), _node->keys);
        // Paths of overrides are relative to the template's root. For a root "Peg" and a child
        // "Peg/Glow", the 3 letters and the slash are cut off, leaving "Glow".
        const std::string path = component->Object()->Path().substr(root->Path().size() + 1);
        return set(component->Type(), _node->keys["overrides"][path]);
    }
    value.Fail(root->Name() + " has no such field");
}

}  // namespace glint::levels
