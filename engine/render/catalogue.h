/// The baker's index of pictures, read once.
#pragma once

#include <map>
#include <string>

#include "engine/render/assets.h"

namespace glint {

struct CataloguedPicture {
    std::shared_ptr<Sprite> sprite;
    TexturePtr alone;  ///< The picture without the rest of its atlas.
};

/// By sprite name.
const std::map<std::string, CataloguedPicture>& PictureCatalogue();

}  // namespace glint
