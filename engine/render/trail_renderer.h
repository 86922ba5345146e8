/// Draws a fading ribbon along the path that its object has just taken.
#pragma once

#include <deque>

#include "engine/animation/curve.h"
#include "engine/render/renderer.h"

namespace glint {

/// Curve, gradient and texture all run from 0 at the object to 1 at the tail.
class TrailRenderer final : public Renderer {
public:
    float time = 0.5f;  ///< Seconds for which a point of the path stays.
    float width = 0.2f;
    Curve widthCurve;  ///< Multiplies the width; without keys the trail tapers to a point.
    Gradient color;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    static void Describe(TypeBuilder<TrailRenderer>& type);

    /// Forgets the path, as is wanted after a jump.
    void Clear() { _path.clear(); }
    void Draw(DrawQueue& queue) override;

private:
    struct Footprint {
        Vec3 position;
        float age;
    };

    void OnLateFrame() override;
    void OnDisable() override;
    std::vector<Vec3> LivePath() const;

    std::deque<Footprint> _path;  ///< The newest first.
};

}  // namespace glint
