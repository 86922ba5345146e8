/// The title cover that the map shows on its first entry of a run.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class CoverCameraAnimation final : public Component {
public:
    /// Whether the cover is still to be shown.
    static bool& firstRun();
};

}  // namespace glint
