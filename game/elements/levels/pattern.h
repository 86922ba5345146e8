/// The words by which a level file names its pieces: "blue*2 goal+snow -". data/LevelKinds.json is the vocabulary.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/data.h"
#include "engine/scene/template.h"

namespace glint::levels {

enum class Form { Peg, Brick };

struct Kind {
    /// Which way its picture points. One that points nowhere stays upright in a turned layout.
    enum class Facing { Nowhere, Up, Right };

    std::string name;
    /// Each is a key of the element catalogue or a template's path; either may be empty.
    std::string put, brick;
    /// Stands for it in pictures.
    std::string letter;
    Facing facing = Facing::Nowhere;
    /// Its mirror image is another kind, or itself scaled by -1.
    std::string twin;
    bool flips = false;

    static void Describe(TypeBuilder<Kind>& type);

    /// None when it does not come in that form.
    Template TemplateFor(Form form) const;
    const Kind& Mirrored() const;
};

/// One word of a pattern.
struct Token {
    /// Null for a place left empty.
    const Kind* kind = nullptr;
    bool snow = false;
    /// The types of the candidate components that its marks add.
    std::vector<std::string> candidates;
};

/// Never empty.
std::vector<Token> ReadPattern(const Data& text, Form form);
/// What each letter of a picture stands for: the kinds' own letters, and then those of `legend`.
std::map<char, Token> ReadLegend(const std::optional<Data>& legend, Form form);

}  // namespace glint::levels
