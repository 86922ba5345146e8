/*
 * The first question about an element builds the catalogue, a service of the world, from a JSON
 * file whose keys are the names of the enum. Later questions are lookups in that one map, and the
 * reverse question, from template to kind, searches it through.
 */
#include "elements/game_element.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

struct Catalogue {
    struct Entry {
        Template prefab;
        float width;
        bool curves;
    };

    std::map<GameElement, Entry> dictionary;
    std::vector<Template> prefabs;

    static const Catalogue& Get() { return World::Service<Catalogue>(); }

    Catalogue() {
        const Data file = Data::Load(fmt::format("{}.json", GameElementsPrefabUtility::GAME_ELEMENTS_DATA_FILENAME));
        for (const auto& [key, entry] : file.Members()) {
            const std::optional<GameElement> kind = EnumFromName<GameElement>(key);
            // Keys that name no kind and entries without a name are skipped silently. The gap
            // shows only when someone asks about that kind, and `operator[]` throws.
            if (!kind || !entry.Find("name") || entry["name"].IsNull()) continue;
            dictionary[*kind] = {Template::Find(entry["name"].Text()), entry["width"].Float(),
                                 Read(entry, "curves", false)};
        }
        // The map is ordered, so the list follows the enum and not the file. It has one template
        // for each entry, an empty one included.
        for (const auto& [kind, entry] : dictionary) prefabs.push_back(entry.prefab);
    }

    const Entry& operator[](GameElement kind) const {
        const auto found = dictionary.find(kind);
        if (found == dictionary.end()) throw DataError(fmt::format("the element catalogue lacks {}", EnumName(kind)));
        return found->second;
    }
};

}  // namespace

Template GameElementsPrefabUtility::EnumToPrefab(GameElement kind) { return Catalogue::Get()[kind].prefab; }
float GameElementsPrefabUtility::EnumToWidth(GameElement kind) { return Catalogue::Get()[kind].width; }
bool GameElementsPrefabUtility::EnumToCurves(GameElement kind) { return Catalogue::Get()[kind].curves; }
const std::vector<Template>& GameElementsPrefabUtility::Prefabs() { return Catalogue::Get().prefabs; }

// The search runs in the enum's order, so of two kinds that share a template the earlier is
// returned: `BALL_WOOD` before `CIRCLE_WOOD`.
GameElement GameElementsPrefabUtility::PrefabToEnum(const Template& prefab) {
    for (const auto& [kind, entry] : Catalogue::Get().dictionary) {
        if (entry.prefab == prefab) return kind;
    }
    return GameElement::BALL_BLUE;
}

}  // namespace glint
