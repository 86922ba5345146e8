/*
 * Bakes in a fixed order: prepare the pictures, lay them out, write the pages, write the index,
 * then delete the pages it no longer names. Preparing and composing run on several threads, while
 * layout and index run on one and see the pictures sorted by name. Pages point into the picture
 * list and are composed from cached pixels, so both must last until the pages are written and
 * described. An exception while preparing one picture leaves out only that picture; one from a
 * later step ends the bake.
 */
#include "tools/baker/bake.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "tools/baker/atlas.h"
#include "tools/baker/storage.h"

namespace glint::baker {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Hands out the indexes below `count` through one shared counter, so a worker that finishes early
// takes the next and no index is worked twice. A throwing `work` ends only its own worker; the
// others go on with the remaining indexes.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        });
    }
    // Rethrows a worker's exception. Futures of std::async wait in their destructors, and
    // `workers` is destroyed before `next`, so no thread outlives what it captured.
    for (auto& worker : workers) worker.get();
}

// `Town/house.svg` below the art folder gives `Town/house`, with forward slashes on every
// platform, since groups and folders are split at them.
std::vector<std::string> ListPictures(const fs::path& artFolder) {
    std::vector<std::string> names;
    if (!exists(artFolder)) return names;
    for (const fs::path& file : fs::recursive_directory_iterator(artFolder)) {
        if (file.extension() != ".svg") continue;
        names.push_back(file.lexically_relative(artFolder).replace_extension().generic_string());
    }
    // Directory order is unspecified, and a page's file name depends on the order of its
    // placements.
    std::ranges::sort(names);
    return names;
}

std::vector<Picture> PreparePictures(const BakeFolders& folders, std::vector<std::string>& errors) {
    const auto names = ListPictures(folders.art);
    std::vector<Picture> pictures(names.size());
    // Sized before the threads start: each call writes only its own slot, so no lock is needed and
    // the messages keep the order of the names.
    errors.resize(names.size());
    InParallel(names.size(), [&](std::size_t i) {
        try {
            pictures[i] = PreparePicture(folders.art, names[i], folders.cache);
        } catch (const std::exception& error) {
            errors[i] = (folders.art / names[i]).string() + ".svg: " + error.what();
        }
    });
    std::erase(errors, "");
    // A picture that failed still has its default, empty name.
    std::erase_if(pictures, [](const Picture& picture) { return picture.name.empty(); });
    return pictures;
}

/// `pages.json` in the art folder: {"shared": [["GroupA", "GroupB"], ...]}.
PageSharing ReadPageSharing(const fs::path& artFolder) {
    PageSharing sharing;
    const std::string text = ReadText(artFolder / "pages.json");
    if (text.empty()) return sharing;
    try {
        const Json settings = Json::parse(text);
        for (const Json& set : settings.at("shared")) {
            // The set ["A", "B"] maps A to A and B to A. A name in two sets keeps the later one.
            for (const Json& group : set) sharing[group.get<std::string>()] = set.at(0).get<std::string>();
        }
    } catch (const Json::exception& error) {
        throw std::runtime_error((artFolder / "pages.json").string() + ": " + error.what());
    }
    return sharing;
}

Json DescribeSprite(const Page& page, const Page::Placement& placement) {
    const Picture& picture = *placement.picture;
    const PixelRect& visible = picture.visible;
    Json sprite = {{"name", picture.name},
                   {"size", picture.size},
                   {"pivot", picture.pivot},
                   {"border", picture.border},
                   {"area", {placement.x, placement.y, picture.width, picture.height}},
                   {"visible", {visible.x, visible.y, visible.width, visible.height}},
                   {"opaque", picture.opaque}};
    // The cuts hold for the margins and mip levels of an atlas; a page of its own has more levels.
    if (page.isAtlas && !picture.cuts.empty()) sprite["cuts"] = picture.cuts;
    return sprite;
}

// Needs at least one placement. A tiling picture has a page to itself, so the first placement
// answers for the whole page.
Json DescribePage(const Page& page) {
    Json sprites = Json::array();
    for (const auto& placement : page.placements) sprites.push_back(DescribeSprite(page, placement));
    return {{"file", page.FileName()},
            {"size", {page.width, page.height}},
            {"atlas", page.isAtlas},
            {"tiles", page.placements.front().picture->tiles},
            {"sprites", std::move(sprites)}};
}

void WriteIndex(const std::vector<Page>& pages, const fs::path& file) {
    Json index = Json::array();
    for (const Page& page : pages) index.push_back(DescribePage(page));
    if (const std::string text = index.dump(); text != ReadText(file)) WriteAtomically(file, text);
}

// The output folder must not double as the cache, whose pixel files have the same extension and
// would be removed here.
void RemoveStalePages(const std::vector<Page>& pages, const fs::path& folder) {
    std::set<fs::path> current;
    for (const Page& page : pages) current.insert(page.FileName());
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".pixels" && !current.contains(file.filename())) remove(file);
    }
}

}  // namespace

std::vector<std::string> Bake(const BakeFolders& folders) {
    create_directories(folders.output);
    create_directories(folders.cache);

    std::vector<std::string> errors;
    const std::vector<Picture> pictures = PreparePictures(folders, errors);
    const std::vector<Page> pages = LayOutPages(pictures, ReadPageSharing(folders.art));
    InParallel(pages.size(), [&](std::size_t i) {
        const fs::path file = folders.output / pages[i].FileName();
        if (!exists(file)) WriteAtomically(file, pages[i].Compose());
    });
    // The index comes after the pages it names and before the removal, so a bake stopped in
    // between leaves an index whose pages still exist.
    WriteIndex(pages, folders.output / "index.json");
    RemoveStalePages(pages, folders.output);
    return errors;
}

}  // namespace glint::baker
