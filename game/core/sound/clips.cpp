/*
 * Draws from the cosmetic random generator, after ruling out an empty list.
 */
#include "core/sound/clips.h"

#include "engine/math/random.h"

namespace glint {

ClipPtr RandomClip(const ClipList& clips) { return clips.empty() ? nullptr : Random::Cosmetic().Pick(clips); }

}  // namespace glint
