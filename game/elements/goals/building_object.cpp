/*
 * A hit puts a fresh copy of the block's piece at one fixed spot, after destroying the copy it
 * made before.
 */
#include "elements/goals/building_object.h"

#include "elements/board.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {

void BuildingObject::Describe(TypeBuilder<BuildingObject>& type) {
    type.Extends<UnbreakableObject>().Field("order", &BuildingObject::order).Required("piece", &BuildingObject::piece);
}

void BuildingObject::GetHit() {
    // Once the board is won, a block without a piece can still add one, but no piece is replaced.
    if (Board::IsWon() && HasPiece()) return;
    if (Time::Now() - lastHitTime < MIN_TIME_BETWEEN_HITS) return;
    lastHitTime = Time::Now();
    CreatePiece();
}

void BuildingObject::CreatePiece() {
    ResetBuilding();
    instantiatedPiece = Instantiate(piece, creationPosition);
}

// The field is emptied as its old value is handed over, so `HasPiece` is false from here on.
void BuildingObject::ResetBuilding() { Destroy(std::exchange(instantiatedPiece, nullptr)); }

GLINT_COMPONENT(BuildingObject);

}  // namespace glint
