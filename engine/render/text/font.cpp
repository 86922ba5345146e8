/*
 * Lays out text with HarfBuzz and draws its glyphs with FreeType, both from the same two font
 * files, which a service of the world holds open. `Shape` cuts the text into runs that `FaceFor`
 * assigns to one face and has `ShapeRun` place each. The resulting glyphs carry their face along
 * with their index, because an index means nothing in the other font, and `Rasterize` uses both to
 * find the outline again.
 */
#include "engine/render/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/host/files.h"
#include "engine/scene/world.h"

namespace glint::font {
namespace {

// Makes the C function that frees a handle part of the pointer's type, so that every way out of a
// scope releases it.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// One font file, opened for both shaping and drawing.
class FontFile {
public:
    explicit FontFile(const std::string& file) {
        const std::string path = Assets::Find(file).value_or("");
        FT_Library library = nullptr;
        FT_Face outlines = nullptr;
        const bool failed = FT_Init_FreeType(&library) || FT_New_Face(library, path.c_str(), 0, &outlines);
        // The handles get their owners before the throw, so that whatever did open is released
        // when the constructor fails.
        _library.reset(library);
        _outlines.reset(outlines);
        if (failed) throw std::runtime_error("cannot open " + file);

        // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both
        // local owners may let go here.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        _shaper.reset(hb_font_create(face.get()));
    }

    bool Has(char32_t character) const {
        hb_codepoint_t index = 0;
        return hb_font_get_nominal_glyph(_shaper.get(), character, &index);
    }
    // The shaper's scale is left at its default, font units, so 500 units in a font of 1000 per em
    // are 0.5.
    float Ems(hb_position_t units) const { return static_cast<float>(units) / _outlines->units_per_EM; }
    hb_font_t* Shaper() const { return _shaper.get(); }
    FT_Face Outlines() const { return _outlines.get(); }

private:
    // The order matters: members are destroyed from the last to the first, and the face must go
    // before the library, which would otherwise free it first.
    Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
    Owned<FT_FaceRec_, FT_Done_Face> _outlines;
    Owned<hb_font_t, hb_font_destroy> _shaper;
};

struct FontFiles {
    FontFile main{"fonts/Comfortaa-Bold.ttf"}, fallback{"fonts/wqy-microhei.ttc"};
};

const FontFile& File(Face face) {
    const FontFiles& files = World::Service<FontFiles>();
    return face == Face::Main ? files.main : files.fallback;
}

Face FaceFor(char32_t character) {
    // The fallback is chosen only when it alone has the character. When neither has it, the main
    // font supplies its glyph for missing characters.
    return File(Face::Main).Has(character) || !File(Face::Fallback).Has(character) ? Face::Main : Face::Fallback;
}

void ShapeRun(std::u32string_view text, std::size_t begin, std::size_t end, std::vector<ShapedGlyph>& glyphs) {
    // The first character decides for the whole run, so the caller must pass a run that is not
    // empty and belongs to one face.
    const Face face = FaceFor(text[begin]);
    const FontFile& file = File(face);
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index in the whole text goes in as the cluster, and comes back below as the glyph's
    // `character`.
    for (std::size_t i = begin; i < end; ++i) hb_buffer_add(buffer.get(), text[i], i);
    // Left unset, the language would come from the process's locale and layout would differ between machines.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Set before the guess, which fills in only what is still unset, here the script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(file.Shaper(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // Both arrays run in parallel and belong to the buffer. Shaping may merge or split characters,
    // so their count need not match the text's.
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.glyph = {face, infos[i].codepoint},
                          .character = infos[i].cluster,
                          .advance = file.Ems(places[i].x_advance),
                          .offsetX = file.Ems(places[i].x_offset),
                          .offsetY = file.Ems(places[i].y_offset)});
    }
}

}  // namespace

// `FaceFor` answers with the main font when neither has the character, and asking that font again
// then gives false.
bool HasGlyph(char32_t character) { return File(FaceFor(character)).Has(character); }

std::vector<ShapedGlyph> Shape(std::u32string_view text) {
    std::vector<ShapedGlyph> glyphs;
    // Each run takes at least one character, since the first matches its own face. Two main
    // characters, two fallback ones and a main one give the runs 0 to 2, 2 to 4 and 4 to 5.
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        const Face face = FaceFor(text[begin]);
        while (end < text.size() && FaceFor(text[end]) == face) ++end;
        ShapeRun(text, begin, end, glyphs);
    }
    return glyphs;
}

Bitmap Rasterize(Glyph glyph, int pixelsPerEm) {
    const FT_Face face = File(glyph.face).Outlines();
    // Either call reports failure as a nonzero code, which becomes an empty bitmap. Embedded
    // bitmaps are refused so that the pixels come from the outline at the size asked for.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    // This belongs to the face's single glyph slot, which the next load overwrites, so the pixels
    // have to be copied out.
    const FT_Bitmap& source = face->glyph->bitmap;
    Bitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), face->glyph->bitmap_left,
                  face->glyph->bitmap_top, std::vector<std::uint8_t>(source.width * source.rows)};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows in the source may be padded to a pitch wider than the glyph, while `coverage` is
        // packed without gaps.
        std::copy_n(source.buffer + y * source.pitch, bitmap.width, bitmap.coverage.begin() + y * bitmap.width);
    }
    return bitmap;
}

}  // namespace glint::font
