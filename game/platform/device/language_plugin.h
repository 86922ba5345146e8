/// The device's language, as the title cover asks for it.
#pragma once

#include "engine/host/language.h"
#include "engine/scene/component.h"

namespace glint {

class LanguagePlugin final : public Component {
public:
    static SystemLanguage Language();
};

}  // namespace glint
