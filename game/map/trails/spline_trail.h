/// A ribbon along a curve, shown from its start up to a head at which it fades out.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

class SplineBase;

/// The first whole step from `from` on at which a path that leads away from the camera has reached that depth; its
/// length if it never does.
float DistanceAtDepth(const SplineBase& path, float z, float from);

/// Its object needs a `MeshRenderer`.
class SplineTrail final : public Component {
public:
    float width = 1;  ///< To each side of the curve.
    /// Cross-sections to a radian of the curve's turning. The fade is only as fine as they are.
    float meshDensity = 1.5f;
    /// The share of the curve's length over which it fades. With 0, nothing shows.
    float fadeOut = 0;
    float yOffset = 0;
    Curve yOffsetAtDistance;

    static void Describe(TypeBuilder<SplineTrail>& type);

    /// The assigned curve, else the one on this object.
    Ref<SplineBase> Spline() const;
    /// Where the head is, as a share of the curve's length.
    float Position() const { return position; }
    void SetPosition(float share);

    /// Builds the mesh, all transparent.
    void InitializeTrail();
    void UpdateTrail();

private:
    void OnStart() override;
    void UpdateMeshColors();

    Ref<SplineBase> spline;
    float position = 0;
    /// Of each cross-section, along the curve.
    std::vector<float> distances;
};

}  // namespace glint
