/*
 * Turns the text of an SVG into a picture and three cache files named by the hash of that text:
 * pixels, coverage and cuts. The root element's attributes come first, because they set the pixel
 * size to render at. The coverage is then measured from the pixels, and the cuts are fitted using
 * that coverage, so the steps cannot be swapped. The props take a path of their own, which shares
 * the parsing but neither renders pixels nor touches the cache. Faults found in a source are
 * thrown as std::runtime_error.
 */
#include "tools/baker/picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>

#include "tools/baker/storage.h"

namespace glint::baker {
namespace {

// For pictures without `data-scale`: 100 units become 200 pixels. Cached pixels are found by the
// source text alone, so after a change here the cache must be emptied.
constexpr float DEFAULT_PIXELS_PER_UNIT = 2;
constexpr int LARGEST_SIDE = 4096;

/// The attributes of the `<svg>` start tag.
class RootElement {
public:
    explicit RootElement(const std::string& svg) {
        const auto start = svg.find("<svg");
        if (start == std::string::npos) throw std::runtime_error("no <svg> element");
        _tag = svg.substr(start, svg.find('>', start) - start);
    }

    // The character after the equals sign is taken as the quote, and the value ends at the next
    // one like it, so single and double quotes both work. There must be no space around the equals
    // sign.
    std::optional<std::string> Text(const std::string& attribute) const {
        const auto name = _tag.find(attribute + "=");
        if (name == std::string::npos) return std::nullopt;
        const auto quote = name + attribute.size() + 1;
        return _tag.substr(quote + 1, _tag.find(_tag[quote], quote + 1) - quote - 1);
    }

    // A missing attribute gives the defaults passed in, but one that is present must hold at least
    // N numbers, separated by spaces or commas. For two numbers, "3,4" gives 3 and 4, while "3"
    // throws.
    template <std::size_t N>
    std::array<float, N> Numbers(const std::string& attribute, std::array<float, N> numbers) const {
        auto text = Text(attribute);
        if (!text) return numbers;
        std::ranges::replace(*text, ',', ' ');
        std::istringstream in(*text);
        for (float& number : numbers) in >> number;
        // A failed read makes the later ones fail too, so one check after the loop is enough.
        if (!in) throw std::runtime_error(attribute + " needs " + std::to_string(N) + " number(s)");
        return numbers;
    }

private:
    std::string _tag;
};

void ReadAttributes(const RootElement& root, Picture& picture) {
    const auto viewBox = root.Numbers<4>("viewBox", {});
    const float width = viewBox[2], height = viewBox[3];
    // A missing viewBox reads as four zeros and so ends here as well.
    if (width <= 0 || height <= 0) throw std::runtime_error("the root element needs viewBox=\"0 0 W H\"");
    picture.size = {width, height};
    picture.pivot = root.Numbers<2>("data-pivot", {viewBox[0] + width / 2, viewBox[1] + height / 2});
    // Measured from the view's corner from here on: with viewBox "10 20 100 50" the default pivot
    // is (60, 45), which becomes (50, 25).
    picture.pivot = {picture.pivot[0] - viewBox[0], picture.pivot[1] - viewBox[1]};
    picture.border = root.Numbers<4>("data-border", {});
    picture.tiles = root.Text("data-tile") == "true";
    picture.bleed = root.Numbers<1>("data-bleed", {0})[0];
    if (picture.bleed < 0) throw std::runtime_error("data-bleed cannot be negative");

    const float scale = root.Numbers<1>("data-scale", {DEFAULT_PIXELS_PER_UNIT})[0];
    if (scale <= 0 || std::max(width, height) * scale > LARGEST_SIDE) {
        throw std::runtime_error("data-scale must be positive and give at most " + std::to_string(LARGEST_SIDE) +
                                 " pixels a side");
    }
    // Each side is rounded by itself, so the two axes may end up with slightly different scales,
    // which rendering works out again. A side that rounds to nothing still gets one pixel.
    picture.width = std::max(1, int(std::lround(width * scale)));
    picture.height = std::max(1, int(std::lround(height * scale)));
}

// Takes ownership of the error, which must not be null. The message is copied first because it is
// freed along with the error.
[[noreturn]] void Throw(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

/// Cairo's pixels are premultiplied already, but packed as ARGB and stored from the top down.
Bitmap ToBitmap(cairo_surface_t* surface) {
    // Drawing may still be pending until the flush, and the pixels are read directly from memory
    // below.
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are found by the stride, which may be larger than the width in bytes. Reading whole
        // 32-bit values makes the shifts below independent of byte order.
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                 y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < bitmap.width; ++x) {
            const auto channel = [&](int shift) { return std::uint8_t(row[x] >> shift); };
            bitmap.At(x, bitmap.height - 1 - y) = {channel(16), channel(8), channel(0), channel(24)};
        }
    }
    return bitmap;
}

/// The same document with its view widened by `x` at the left and right and by `y` at the top and bottom.
std::string Widened(const std::string& svg, float x, float y) {
    // Widening "0 0 100 50" by 4 and 2 gives "-4 -2 108 54". Needs a root element with a viewBox,
    // which reading the attributes has already made sure of.
    const std::size_t root = svg.find("<svg"), attribute = svg.find("viewBox=", root);
    const std::size_t open = attribute + std::size("viewBox=") - 1, close = svg.find(svg[open], open + 1);
    std::istringstream in(svg.substr(open + 1, close - open - 1));
    std::array<double, 4> box{};
    for (double& number : box) in >> number;
    std::ostringstream widened;
    widened << box[0] - x << ' ' << box[1] - y << ' ' << box[2] + 2 * x << ' ' << box[3] + 2 * y;
    return svg.substr(0, open + 1) + widened.str() + svg.substr(close);
}

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

Document Open(const std::string& svg) {
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                      g_object_unref);
    if (!document) Throw(error);
    return document;
}

// Draws the picture with its bleed around it, then cuts the middle out. At 100 units to 200
// pixels, a bleed of 3.2 units is 6.4 pixels, rounded to 6; the view grows by 3 units a side, 212
// pixels are drawn, and the middle 200 are kept.
Bitmap Render(const std::string& svg, const Picture& picture) {
    // Whole pixels of bleed on each side, so that the picture itself keeps its exact scale.
    const double scaleX = picture.width / double(picture.size[0]), scaleY = picture.height / double(picture.size[1]);
    const int bleedX = int(std::lround(picture.bleed * scaleX)), bleedY = int(std::lround(picture.bleed * scaleY));
    const std::string source = bleedX || bleedY ? Widened(svg, float(bleedX / scaleX), float(bleedY / scaleY)) : svg;

    const Document document = Open(source);
    GError* error = nullptr;
    const int width = picture.width + 2 * bleedX, height = picture.height + 2 * bleedY;
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    // Scaling each axis by itself fills the rounded pixel size exactly, so opaque pictures keep opaque edges.
    cairo_scale(canvas.get(), scaleX, scaleY);
    // In units, not pixels, because the canvas is already scaled: 212 pixels at scale 2 are 106
    // units, just the width of the widened view.
    const RsvgRectangle viewport{0, 0, width / scaleX, height / scaleY};
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error)) Throw(error);
    const Bitmap drawn = ToBitmap(surface.get());
    if (!bleedX && !bleedY) return drawn;

    // The bleed is equal at top and bottom, so the same offset holds although the rows have been
    // flipped.
    Bitmap cut(picture.width, picture.height);
    for (int y = 0; y < cut.height; ++y) {
        for (int x = 0; x < cut.width; ++x) cut.At(x, y) = drawn.At(x + bleedX, y + bleedY);
    }
    return cut;
}

/// "x y width height opaque": what the index needs to know of the pixels without unpacking them again.
std::string DescribeCoverage(const Bitmap& bitmap) {
    // Starts inside out, so that the first visible pixel sets all four sides. Right and top lie
    // one past the last pixel: columns 2 to 4 of row 3 give "2 3 3 1 0".
    int left = bitmap.width, bottom = bitmap.height, right = 0, top = 0;
    bool opaque = true;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const int alpha = bitmap.At(x, y).a;
            opaque = opaque && alpha == 255;
            if (alpha == 0) continue;
            left = std::min(left, x);
            bottom = std::min(bottom, y);
            right = std::max(right, x + 1);
            top = std::max(top, y + 1);
        }
    }
    // With nothing visible the sides are still inside out and would give negative sizes.
    if (right == 0) return "0 0 0 0 0";
    std::ostringstream out;
    out << left << ' ' << bottom << ' ' << right - left << ' ' << top - bottom << ' ' << opaque;
    return out.str();
}

// False if the file is missing or incomplete. The picture may then be partly filled in, which does
// no harm, as rendering reads the coverage again.
bool ReadCoverage(const std::filesystem::path& file, Picture& picture) {
    PixelRect& area = picture.visible;
    return bool(std::ifstream(file) >> area.x >> area.y >> area.width >> area.height >> picture.opaque);
}

/// Raise this when cuts would be fitted otherwise, so that those in the cache are fitted again.
constexpr int CUTS_VERSION = 1;

/// "cuts VERSION COUNT" and three numbers a cut. Cuts are kept apart from the coverage so that a cache from before
/// them, or from an older way of fitting them, needs only its pixels read again, not the pictures drawn.
std::string DescribeCuts(const std::vector<Cut>& cuts) {
    // Nine digits bring a float back exactly, so cuts from the cache equal those just fitted and
    // the index text does not change between runs.
    std::ostringstream out;
    out << std::setprecision(9) << "cuts " << CUTS_VERSION << ' ' << cuts.size();
    for (const Cut& cut : cuts) out << ' ' << cut[0] << ' ' << cut[1] << ' ' << cut[2];
    return out.str();
}

bool ReadCuts(const std::filesystem::path& file, Picture& picture) {
    std::ifstream in(file);
    std::string word;
    int version = 0;
    std::size_t count = 0;
    // The count is checked before it sizes the list, so a damaged file cannot ask for a huge one.
    // A count of zero is a valid result and is not fitted again.
    if (!(in >> word >> version >> count) || word != "cuts" || version != CUTS_VERSION || count > MOST_CUTS) {
        return false;
    }
    picture.cuts.resize(count);
    for (Cut& cut : picture.cuts) in >> cut[0] >> cut[1] >> cut[2];
    if (!in) picture.cuts.clear();
    return bool(in);
}

// Needs `tiles` and `visible` to be set already. Tiling pictures get no cuts, since they never
// share an atlas and the index lists cuts only for atlases. The empty list is still written, so
// that the next run finds it.
void PrepareCuts(const std::filesystem::path& file, const Bitmap& bitmap, Picture& picture) {
    picture.cuts = picture.tiles ? std::vector<Cut>{} : FitCuts(bitmap, picture.visible);
    WriteAtomically(file, DescribeCuts(picture.cuts));
}

}  // namespace

std::vector<Prop> PropsOf(const std::string& svg) {
    const auto viewBox = RootElement(svg).Numbers<4>("viewBox", {});
    const Document document = Open(svg);
    // One unit to one unit and starting at zero, so the geometry comes out in units from the
    // picture's top left, wherever its viewBox starts.
    const RsvgRectangle viewport{0, 0, viewBox[2], viewBox[3]};
    // Static because compiling a regex is slow. The space before `id` keeps attributes such as
    // `data-id` from matching, and the second pattern has its own delimiter because it contains a
    // bracket followed by a quote.
    static const std::regex TAG(R"(<[a-z]+\s[^>]*\bdata-prop=[^>]*>)"), ID(R"re(\sid="([^"]+)")re");
    std::vector<Prop> props;
    for (auto tag = std::sregex_iterator(svg.begin(), svg.end(), TAG); tag != std::sregex_iterator(); ++tag) {
        std::smatch id;
        const std::string text = tag->str();
        if (!std::regex_search(text, id, ID)) throw std::runtime_error("a prop needs an id: " + text);
        // Searching from both ends meets at the same place only if the id occurs once.
        if (svg.find("id=\"" + id[1].str() + "\"") != svg.rfind("id=\"" + id[1].str() + "\"")) {
            throw std::runtime_error("the prop " + id[1].str() + " needs an id of its own");
        }
        RsvgRectangle ink, logical;
        GError* error = nullptr;
        if (!rsvg_handle_get_geometry_for_layer(document.get(), ("#" + id[1].str()).c_str(), &viewport, &ink, &logical,
                                                &error)) {
            Throw(error);
        }
        // Cuts the ink to the picture: in a view 200 wide, ink from -10 with a width of 60 becomes
        // 0 to 50, stored as x 0 and width 0.25.
        const double left = std::max(ink.x, 0.0), top = std::max(ink.y, 0.0);
        const double right = std::min(ink.x + ink.width, viewport.width);
        const double bottom = std::min(ink.y + ink.height, viewport.height);
        if (right <= left || bottom <= top) throw std::runtime_error("the prop " + id[1].str() + " draws nothing here");
        const double width = viewport.width, height = viewport.height;
        props.push_back({id[1],
                         {float(left / width), float(top / height), float((right - left) / width),
                          float((bottom - top) / height)}});
    }
    return props;
}

Picture PreparePicture(const std::filesystem::path& artFolder, const std::string& name,
                       const std::filesystem::path& cacheFolder) {
    const std::string svg = ReadText(artFolder / (name + ".svg"));
    Picture picture;
    picture.name = name;
    // An edited source gets new cache files, and pictures with identical text share theirs.
    picture.hash = Hash(svg);
    picture.pixelFile = cacheFolder / (picture.hash + ".pixels");
    // Read on every run, cached or not, because the cache files hold none of these values.
    ReadAttributes(RootElement(svg), picture);

    const auto coverageFile = cacheFolder / (picture.hash + ".coverage");
    const auto cutsFile = cacheFolder / (picture.hash + ".cuts");
    if (exists(picture.pixelFile) && ReadCoverage(coverageFile, picture)) {
        if (!ReadCuts(cutsFile, picture)) PrepareCuts(cutsFile, Bitmap::Load(picture.pixelFile), picture);
        return picture;
    }

    const Bitmap bitmap = Render(svg, picture);
    // Pixels go before coverage, and a cached picture needs both, so one interrupted in between is
    // rendered again.
    WriteAtomically(picture.pixelFile, bitmap);
    WriteAtomically(coverageFile, DescribeCoverage(bitmap));
    // Fills in `visible` and `opaque` the same way as for a cached picture; fitting the cuts
    // depends on the former.
    ReadCoverage(coverageFile, picture);
    PrepareCuts(cutsFile, bitmap, picture);
    return picture;
}

}  // namespace glint::baker
