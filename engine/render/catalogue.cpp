/*
 * Turns the baker's index into sprites and textures, keyed by the sprite's full name. The index
 * lists pages, and each page lists the pictures that lie on it; `ReadPage` makes one texture for
 * the page, which the sprites made by `ReadPicture` share. Reading happens on the first call of
 * `PictureCatalogue`, and the result then stays for the rest of the run.
 */
#include "engine/render/catalogue.h"

#include "engine/host/files.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace glint {
namespace {

using Catalogue = std::map<std::string, CataloguedPicture>;

PixelRect ReadPixels(const Data& data) { return {data[0].Int(), data[1].Int(), data[2].Int(), data[3].Int()}; }

Rect AsFractionOf(PixelRect area, int width, int height) {
    const Vec2 whole(width, height);
    return {Vec2(area.x, area.y) / whole, Vec2(area.x + area.width, area.y + area.height) / whole};
}

CataloguedPicture ReadPicture(const Data& data, const TexturePtr& page) {
    const PixelRect area = ReadPixels(data["area"]);
    const auto border = Read<std::array<float, 4>>(data["border"]);
    const auto pivotFromTopLeft = Read<Vec2>(data["pivot"]);

    const auto sprite = std::make_shared<Sprite>();
    sprite->path = data["name"].Text();
    sprite->name = sprite->path.substr(sprite->path.rfind('/') + 1);
    sprite->size = Read<Vec2>(data["size"]);
    // The index measures the pivot down from the top, the sprite up from the bottom as a fraction:
    // 30 from the top of a height of 100 becomes 0.7.
    sprite->pivot = Vec2(pivotFromTopLeft.x, sprite->size.y - pivotFromTopLeft.y) / sprite->size;
    sprite->border = {border[0], border[1], border[2], border[3]};
    sprite->texture = page;
    sprite->uv = AsFractionOf(area, page->Width(), page->Height());
    // Measured within the picture and not the page, so it is divided by the picture's own size.
    sprite->visible = AsFractionOf(ReadPixels(data["visible"]), area.width, area.height);
    sprite->opaque = data["opaque"].Bool();
    if (const auto cuts = data.Find("cuts")) {
        for (const Data& cut : cuts->Items()) {
            // Each cut is a line over pixels. Scaling its first two numbers by the picture's size
            // lets it take fractions of the picture and leaves the third number as it was.
            sprite->cuts.emplace_back(cut[0].Float() * float(area.width), cut[1].Float() * float(area.height),
                                      cut[2].Float());
        }
    }

    const Texture::Source& source = page->GetSource();
    return {sprite, source.isAtlas ? Texture::Baked(sprite->name, {source.file, area}) : page};
}

void ReadPage(const Data& data, const std::filesystem::path& folder, Catalogue& catalogue) {
    const Texture::Source source{.file = folder / data["file"].Text(),
                                 .area = {0, 0, data["size"][0].Int(), data["size"][1].Int()},
                                 .isAtlas = data["atlas"].Bool(),
                                 .tiles = data["tiles"].Bool()};
    // An atlas is named after the first folder of its first sprite, so "ui/button" gives "ui"; a
    // page of its own takes the last part, "button". The page must therefore list at least one
    // sprite.
    const std::filesystem::path first = data["sprites"][0]["name"].Text();
    const TexturePtr page = Texture::Baked(source.isAtlas ? *first.begin() : first.filename(), source);
    for (const Data& picture : data["sprites"].Items()) catalogue[picture["name"].Text()] = ReadPicture(picture, page);
}

Catalogue ReadCatalogue() {
    const std::string index = "pictures/index.json";
    const Data pages = Data::Load(index);
    const std::filesystem::path folder = std::filesystem::path(Assets::Find(index).value()).parent_path();
    Catalogue catalogue;
    for (const Data& page : pages.Items()) ReadPage(page, folder, catalogue);
    return catalogue;
}

}  // namespace

const Catalogue& PictureCatalogue() {
    static const Catalogue catalogue = ReadCatalogue();
    return catalogue;
}

}  // namespace glint
