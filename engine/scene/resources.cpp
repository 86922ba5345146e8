/*
 * Loads assets on demand and keeps one shared copy for each path and type until it is released.
 */
#include "engine/scene/resources.h"

#include <map>

#include "engine/host/files.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

struct Cache {
    /// By path and type name.
    std::map<std::pair<std::string, std::string_view>, std::shared_ptr<void>> assets;
};

}  // namespace

std::shared_ptr<void> Resources::Fetch(const std::type_info& type, const std::string& path, Loader load) {
    auto& assets = World::Service<Cache>().assets;
    const std::pair key(path, std::string_view(type.name()));
    if (const auto found = assets.find(key); found != assets.end()) return found->second;
    std::shared_ptr<void> asset = load(path);
    // A failed load is not remembered, so the next request tries again.
    if (asset) assets[key] = asset;
    return asset;
}

void Resources::ThrowMissing(const std::type_info& type, const std::string& path) {
    throw DataError("there is no " + detail::TypeName(type) + " \"" + path + "\"");
}

std::optional<std::string> Resources::Text(const std::string& name) {
    // The first ending that exists wins, so a .json file hides a .csv of the same name.
    for (const char* ending : {".json", ".csv", ".txt"}) {
        if (auto text = Assets::Read(name + ending)) return text;
    }
    return std::nullopt;
}

void Resources::ReleaseUnused() {
    // Letting go of one asset can leave others unused: a template holds sprites, which hold their atlas.
    auto& assets = World::Service<Cache>().assets;
    // A count of 1 means that only the cache holds the asset. Passes repeat until one removes
    // nothing.
    while (std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void Resources::Release(const std::shared_ptr<const void>& asset) {
    // Drops only the cache's hold: present users keep their copy, while the next `Fetch` loads a
    // new one.
    std::erase_if(World::Service<Cache>().assets, [&](const auto& entry) { return entry.second == asset; });
}

}  // namespace glint
