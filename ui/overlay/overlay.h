/// The layer above every scene, which outlives them all and changes from one to the next.
#pragma once

#include <string>

#include "core/singleton.h"

namespace glint {

class Overlay final : public PersistentSingleton<Overlay> {
public:
    /// The scene last changed to, or being changed to.
    std::string loadedLevel;

private:
    void OnCreate() override;
};

}  // namespace glint
