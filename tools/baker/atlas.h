/// Lays pictures out on texture pages.
#pragma once

#include <map>
#include <span>
#include <string>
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

/// Groups named in one set share their pages, as if they were one group: each maps to the set's first. A folder
/// within a group may be named too; a set of that folder alone keeps it on pages of its own.
using PageSharing = std::map<std::string, std::string>;

/// The pages point into `pictures`.
std::vector<Page> LayOutPages(std::span<const Picture> pictures, const PageSharing& sharing = {});

}  // namespace glint::baker
