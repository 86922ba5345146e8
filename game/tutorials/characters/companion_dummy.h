/// Marks where a companion would stand, so that a level loads only the one it needs.
#pragma once

#include <string>

#include "core/kinds.h"
#include "engine/scene/component.h"

namespace glint {

class CompanionDummy final : public Component {
public:
    Character character = Character::LIRRA;
    /// Of the character's template, such as "Cast/Lirra".
    std::string resourcePath;

    static void Describe(TypeBuilder<CompanionDummy>& type);

    /// Makes the character beside this placeholder, with its place and size.
    Ref<SceneObject> Instantiate() const;
};

}  // namespace glint
