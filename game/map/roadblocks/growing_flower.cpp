/*
 * Turns one growth value into the stem's scale, the height of the bloom on it and the bloom's own
 * scale.
 */
#include "map/roadblocks/growing_flower.h"

#include "engine/scene/type_builder.h"
#include "engine/widgets/widget.h"

namespace glint {
namespace {

constexpr float SPROUT_SCALE = 0.3f, BUD_SCALE = 0.16f;

}  // namespace

void GrowingFlower::Describe(TypeBuilder<GrowingFlower>& type) {
    type.Required("stem", &GrowingFlower::stem)
        .Required("bloom", &GrowingFlower::bloom)
        .Field("height", &GrowingFlower::height);
}
GLINT_COMPONENT(GrowingFlower);

void GrowingFlower::SetGrowth(float growth) {
    const float stemScale = Lerp(SPROUT_SCALE, 1, growth);
    stem->Object()->SetLocalScale(stemScale);
    bloom->SetAnchoredPosition({0, height * stemScale});
    // The square holds the bloom back behind the stem: at growth 0.5 the stem is at 0.65, the
    // bloom at 0.37.
    bloom->Object()->SetLocalScale(Lerp(BUD_SCALE, 1, growth * growth));
}

}  // namespace glint
