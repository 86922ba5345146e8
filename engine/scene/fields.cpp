/*
 * Turns JSON values into numbers, vectors, colours and rectangles, and texts into the scene
 * objects they name. The `LoadPlain` overloads are the last resort of `LoadValue`, for types that
 * no other rule covers. `LoadContext::Resolve` follows a path from the owner or, after an "@",
 * from the nearest object of that name. Bad input is reported through the `Data` view it came
 * from.
 */
#include "engine/scene/fields.h"

#include <charconv>

namespace glint {
namespace {

/// Reads a list of `least` to `most` numbers; the rest keep the values of `numbers`.
Vec4 ReadNumbers(const Data& data, int least, int most, Vec4 numbers = {}) {
    if (!data.IsList() || data.Size() < least || data.Size() > most) {
        data.Fail("expected a list of " + std::to_string(least) + (most > least ? " or " + std::to_string(most) : "") +
                  " numbers");
    }
    // A wrong item fails through its own view, so the error names its index.
    for (int i = 0; i < data.Size(); ++i) numbers[i] = data[i].Float();
    return numbers;
}

// Goes on after a match, so that the caller can notice duplicates.
void CollectNamed(const Ref<SceneObject>& object, std::string_view name, std::vector<Ref<SceneObject>>& found) {
    if (object->Name() == name) found.push_back(object);
    for (const Ref<SceneObject>& child : object->Children()) CollectNamed(child, name, found);
}

/// Widens the search one ancestor at a time, so that each copy of a template finds its own.
Ref<SceneObject> FindNearest(const LoadContext& context, std::string_view name, const Data& blame) {
    std::vector<Ref<SceneObject>> found;
    // Starts with the owner's own subtree and stops at the first scope with a match. Two matches
    // within that scope are an error, while namesakes further out go unnoticed.
    for (Ref<SceneObject> scope = context.owner; scope && found.empty(); scope = scope->Parent()) {
        CollectNamed(scope, name, found);
    }
    if (found.empty()) {
        for (const Ref<SceneObject>& root : context.roots) CollectNamed(root, name, found);
    }
    if (found.size() > 1) blame.Fail("\"" + found[0]->Path() + "\" and \"" + found[1]->Path() + "\" share that name");
    return found.empty() ? nullptr : found.front();
}

}  // namespace

Ref<SceneObject> LoadContext::Resolve(const Data& path) const {
    if (!owner) path.Fail("a reference to an object cannot stand here");
    std::string_view rest = path.Text();
    Ref<SceneObject> from = owner;
    if (rest.starts_with('@')) {
        // For "@Cannon/Barrel" `end` is 7, the name is "Cannon" and `rest` becomes "/Barrel".
        // Without a slash, all the text after the "@" is the name.
        const std::size_t end = std::min(rest.find('/'), rest.size());
        from = FindNearest(*this, rest.substr(1, end - 1), path);
        rest.remove_prefix(end);
    }
    const Ref<SceneObject> found = from ? from->Find(rest) : nullptr;
    if (!found) path.Fail("there is no object \"" + path.Text() + "\"");
    return found;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned bits = 0;
    // Parsing must reach the end of the text: "#12g" stops at the "g" and is refused.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    // Multiplying by 17 doubles a hex digit, so "#fa0" gives 255, 170 and 0.
    if (text.size() == 4) return Color::Bytes((bits >> 8) * 17, (bits >> 4 & 15) * 17, (bits & 15) * 17);
    // Adds a full alpha, so that both long forms unpack alike: ffb84a becomes ffb84aff, giving
    // 255, 184, 74 and 255.
    if (text.size() == 7) bits = bits << 8 | 255;
    return Color::Bytes(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255);
}

namespace detail {

std::string Capitalised(std::string name) {
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] += 'A' - 'a';
    return name;
}

void LoadPlain(bool& value, const Data& data) { value = data.Bool(); }
void LoadPlain(int& value, const Data& data) { value = data.Int(); }
void LoadPlain(float& value, const Data& data) { value = data.Float(); }
void LoadPlain(std::string& value, const Data& data) { value = data.Text(); }
void LoadPlain(Vec4& value, const Data& data) { value = ReadNumbers(data, 4, 4); }

void LoadPlain(Vec2& value, const Data& data) {
    value = data.IsNumber() ? Vec2(data.Float()) : Vec2(ReadNumbers(data, 2, 2));
}

// A list of two leaves z as `ReadNumbers` has it by default.
void LoadPlain(Vec3& value, const Data& data) {
    value = data.IsNumber() ? Vec3(data.Float()) : Vec3(ReadNumbers(data, 2, 3));
}

// A lone number becomes the third angle, with the other two at 0.
void LoadPlain(Quat& value, const Data& data) {
    value = Euler(data.IsNumber() ? Vec3(0, 0, data.Float()) : Vec3(ReadNumbers(data, 3, 3)));
}

void LoadPlain(Color& value, const Data& data) {
    if (data.IsText()) {
        const std::optional<Color> color = ParseColor(data.Text());
        if (!color) data.Fail("expected a colour such as \"#ffb84a\"");
        value = *color;
    } else {
        // A list of three takes its alpha from the starting `Vec4(1)`.
        const Vec4 channels = ReadNumbers(data, 3, 4, Vec4(1));
        value = {channels.r, channels.g, channels.b, channels.a};
    }
}

void LoadPlain(Rect& value, const Data& data) {
    const Vec4 edges = ReadNumbers(data, 4, 4);
    value = {{edges.x, edges.y}, {edges.z, edges.w}};
}

}  // namespace detail
}  // namespace glint
