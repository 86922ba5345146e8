/// The lowest quality draws the map without its curve.
#pragma once

#include "engine/scene/scene_object.h"

namespace glint {

/// The object that holds those of the map's models that are not streamed.
inline constexpr std::string_view MODELS_PARENT = "ModelsParent";

/// Gives every curved material under `root` its flat shader. The shared materials change, so that what was drawn in one
/// batch still is. None is harmless.
void ChangeShaders(Ref<SceneObject> root);

}  // namespace glint
