/// Lays pictures out on texture pages.
#pragma once

#include <span>
#include <vector>

#include "tools/baker/picture.h"

namespace glint::baker {

/// One texture: an atlas of small pictures of one group, or a single big or tiling picture.
struct Page {
    struct Placement {
        const Picture* picture;
        int x, y;
    };

    int width = 0, height = 0;
    bool isAtlas = false;
    std::vector<Placement> placements;

    /// Depends on everything in the page, so a file of this name never needs writing twice.
    std::string FileName() const;
    Bitmap Compose() const;
};

/// The pages point into `pictures`.
std::vector<Page> LayOutPages(std::span<const Picture> pictures);

}  // namespace glint::baker
