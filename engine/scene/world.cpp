/*
 * Allows one world at a time and tears it down in order: the stage first, then the services.
 */
#include "engine/scene/world.h"

#include <stdexcept>
#include <vector>

#include "engine/scene/stage.h"

namespace glint {
namespace {

bool worldExists = false;
std::vector<void (*)()> cleanUps;

}  // namespace

World::World() {
    if (std::exchange(worldExists, true)) throw std::logic_error("only one world can exist at a time");
}

World::~World() {
    Stage::Get().ClearAll();
    while (!cleanUps.empty()) {
        const auto cleanUp = cleanUps.back();
        // Removed before it runs, so a service made during a clean-up is queued and destroyed too.
        cleanUps.pop_back();
        cleanUp();
    }
    worldExists = false;
}

void World::AtEnd(void (*cleanUp)()) { cleanUps.push_back(cleanUp); }

}  // namespace glint
