/*
 * Bends each listed brick to its spline slot, and then the cover on it, after entering the brick
 * as the slot's piece.
 */
#include "elements/levels/tiles_to_bend.h"

#include "elements/base/collisionable_object.h"
#include "engine/scene/type_builder.h"
#include "flight/curves/spline_utils.h"

namespace glint {

void TilesToBend::Describe(TypeBuilder<TilesToBend>& type) { type.Field("tileList", &TilesToBend::tileList); }
GLINT_COMPONENT(TilesToBend);

void TilesToBend::Init() {
    for (const Ref<CollisionableObject>& tile : tileList) {
        SplinePoint* slot = tile->PiecePoint();
        // A tile without a spline point stays straight, and so does its cover.
        if (!slot) continue;
        slot->piece = tile;
        SplineUtils::Bend(tile->Object(), *slot);
        if (tile->cover) tile->BendCover(tile->cover);
    }
}

}  // namespace glint
