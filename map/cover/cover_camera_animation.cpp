/*
 * Keeps the cover's flag in a world service; it starts true, and callers clear it through the
 * reference.
 */
#include "map/cover/cover_camera_animation.h"

#include "engine/scene/world.h"

namespace glint {
namespace {

struct CoverMemory {
    bool firstRun = true;
};

}  // namespace

bool& CoverCameraAnimation::firstRun() { return World::Service<CoverMemory>().firstRun; }

}  // namespace glint
