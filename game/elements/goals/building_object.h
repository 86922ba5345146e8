/// A numbered block that, when hit, adds its piece to the sculpture beside the board.
#pragma once

#include "elements/base/unbreakable_object.h"

namespace glint {

class BuildingObject final : public UnbreakableObject {
public:
    static inline const Vec3 creationPosition{6.7f, 8, 4.37f};
    static constexpr float MIN_TIME_BETWEEN_HITS = 1;

    /// Its place in the sculpture's sequence.
    int order = 1;
    Template piece;

    static void Describe(TypeBuilder<BuildingObject>& type);

    bool HasPiece() const { return static_cast<bool>(instantiatedPiece); }
    /// Adds its piece to the sculpture, in place of the one that it added before.
    void CreatePiece();
    /// Takes its piece away.
    void ResetBuilding();
    void OnDestroy() override { ResetBuilding(); }

private:
    void GetHit() override;

    Ref<SceneObject> instantiatedPiece;
    float lastHitTime = -1;
};

}  // namespace glint
