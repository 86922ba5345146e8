/// Follow-through for a puppet's loose pieces: a lantern, scarf or bucket swings on its pivot as the puppet moves.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace glint {

/// Owns its object's rotation, so clips must leave that alone.
class Dangle final : public Component {
public:
    /// From the pivot to the middle of the piece, at rest.
    Vec2 weight{0, -0.3f};
    float swingsPerSecond = 1.5f;
    /// 1 settles without overshooting.
    float damping = 0.25f;
    /// 1 hangs plumb however its parent turns; 0 comes to rest turned with the parent.
    float plumb = 0;
    /// Degrees that the wind moves it.
    float breeze = 0;

    static void Describe(TypeBuilder<Dangle>& type);

private:
    void OnDisable() override { _lastPivot.reset(); }
    void OnLateFrame() override;
    void Swing(float restAngle, float seconds);

    float _angle = 0;  ///< From `weight`'s direction at rest, as if the puppet were not mirrored.
    float _spin = 0;
    std::optional<Vec2> _lastPivot;
    Vec2 _lastVelocity;
};

}  // namespace glint
