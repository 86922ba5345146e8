#include "tools/baker/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "tools/baker/storage.h"

namespace glint::baker {
namespace {

/// Pages are cut down to what they hold. A group that stays on one page stays in one draw call, so groups that share
/// their pages and overflow one of the usual width get one twice as wide, if that holds all of them. Other groups
/// keep to the usual width, lest a scene that draws from a part of a group have to load all of it.
constexpr int PAGE_WIDTH = 2048, WIDEST_PAGE = 4096;
constexpr int TALLEST_PAGE = 4096;
constexpr int LARGEST_SHARED_SIDE = 1000;

/// Pictures start on this grid and have a margin this wide, which keeps neighbours apart in every mip level used.
constexpr int CELL = 1 << ATLAS_MIP_LEVELS;

int CellsFor(int pixels) { return (pixels + CELL - 1) / CELL + 2; }

/// Fills one page, and removes what fitted from `waiting`.
Page FillAtlas(std::vector<const Picture*>& waiting, int width) {
    const int columns = width / CELL, rows = TALLEST_PAGE / CELL;
    std::vector<stbrp_rect> boxes(waiting.size());
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        boxes[i].w = CellsFor(waiting[i]->width);
        boxes[i].h = CellsFor(waiting[i]->height);
    }
    std::vector<stbrp_node> nodes(columns);
    stbrp_context packer;
    stbrp_init_target(&packer, columns, rows, nodes.data(), columns);
    stbrp_pack_rects(&packer, boxes.data(), int(boxes.size()));

    Page page;
    page.isAtlas = true;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const stbrp_rect& box = boxes[i];
        if (!box.was_packed) continue;
        page.placements.push_back({std::exchange(waiting[i], nullptr), (box.x + 1) * CELL, (box.y + 1) * CELL});
        page.width = std::max(page.width, (box.x + box.w) * CELL);
        page.height = std::max(page.height, (box.y + box.h) * CELL);
    }
    std::erase(waiting, nullptr);
    return page;
}

/// The margin repeats the edge pixels, so that filtering never fades the rim of a solid picture.
void PasteWithMargin(const Bitmap& picture, int left, int bottom, Bitmap& page) {
    const int right = (CellsFor(picture.width) - 1) * CELL, top = (CellsFor(picture.height) - 1) * CELL;
    for (int y = -CELL; y < top; ++y) {
        for (int x = -CELL; x < right; ++x) {
            page.At(left + x, bottom + y) =
                picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
        }
    }
}

/// The set of the innermost folder named in `sharing` that holds the picture, or else its group.
std::string PageGroupOf(const Picture& picture, const PageSharing& sharing) {
    for (std::string folder = picture.name; folder.find('/') != std::string::npos;) {
        folder.resize(folder.rfind('/'));
        if (const auto set = sharing.find(folder); set != sharing.end()) return set->second;
    }
    return picture.Group();
}

}  // namespace

std::string Page::FileName() const {
    std::string content;
    for (const auto& [picture, x, y] : placements) content += fmt::format("{} {} {};", picture->hash, x, y);
    return Hash(content) + ".pixels";
}

Bitmap Page::Compose() const {
    if (!isAtlas) return Bitmap::Load(placements.front().picture->pixelFile);
    Bitmap page(width, height);
    for (const auto& [picture, x, y] : placements) PasteWithMargin(Bitmap::Load(picture->pixelFile), x, y, page);
    return page;
}

std::vector<Page> LayOutPages(std::span<const Picture> pictures, const PageSharing& sharing) {
    std::vector<Page> pages;
    std::map<std::string, std::vector<const Picture*>> groups;
    for (const Picture& picture : pictures) {
        if (picture.tiles || std::max(picture.width, picture.height) > LARGEST_SHARED_SIDE) {
            pages.push_back({picture.width, picture.height, false, {{&picture, 0, 0}}});
        } else {
            groups[PageGroupOf(picture, sharing)].push_back(&picture);
        }
    }
    const auto isShared = [&](const std::string& group) {
        return std::ranges::any_of(sharing, [&](const auto& entry) { return entry.second == group; });
    };
    for (auto& [group, waiting] : groups) {
        std::vector<const Picture*> whole = waiting;
        Page page = FillAtlas(waiting, PAGE_WIDTH);
        if (!waiting.empty() && isShared(group)) {
            if (Page wide = FillAtlas(whole, WIDEST_PAGE); whole.empty()) {
                pages.push_back(std::move(wide));
                continue;
            }
        }
        pages.push_back(std::move(page));
        while (!waiting.empty()) pages.push_back(FillAtlas(waiting, PAGE_WIDTH));
    }
    return pages;
}

}  // namespace glint::baker
