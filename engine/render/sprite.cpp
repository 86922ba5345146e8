/*
 * Finds sprites in the picture catalogue and derives their geometry from size, pivot and texture
 * coordinates. Loading hands out the catalogue's own shared sprites, so a change to one is seen by
 * all its users.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/render/catalogue.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace glint {
namespace {

/// Compares a closing number by its length first, which puts "tip_2" before "tip_10".
auto NaturalOrder(const SpritePtr& sprite) {
    // The path without its closing digits comes first, then the length: "tip_2" and "tip_10" share
    // "tip_", and 5 characters sort before 6.
    const std::string_view path = sprite->path;
    return std::tuple(path.substr(0, path.find_last_not_of("0123456789") + 1), path.size(), path);
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& name) {
    const auto found = PictureCatalogue().find(name);
    return found == PictureCatalogue().end() ? nullptr : found->second.sprite;
}

std::vector<SpritePtr> Sprite::LoadAll(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "Board" from matching "Boards/peg" too.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<SpritePtr> sprites;
    for (const auto& [path, picture] : PictureCatalogue()) {
        if (path.starts_with(prefix)) sprites.push_back(picture.sprite);
    }
    std::ranges::sort(sprites, {}, NaturalOrder);
    return sprites;
}

// A size of 200 by 100 with its pivot at (0.5, 0) reaches from (-1, 0) to (1, 1).
Bounds Sprite::LocalBounds() const { return {{-pivot * WorldSize(), 0}, {(1.f - pivot) * WorldSize(), 0}}; }

Rect Sprite::TextureRect() const {
    const Vec2 pixels(texture->Width(), texture->Height());
    return {uv.min * pixels, uv.max * pixels};
}

MeshPtr Sprite::MakeMesh() const {
    const Bounds bounds = LocalBounds();
    MeshPtr mesh = Mesh::Quad();
    mesh->name = name;
    for (Vec3& vertex : mesh->vertices) vertex = bounds.Center() + vertex * bounds.Size();
    return mesh;
}

}  // namespace glint
