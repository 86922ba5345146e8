/// A blot of paint that spreads over the tile whose child it is, and never beyond it.
#pragma once

#include "core/kinds.h"
#include "engine/render/assets.h"
#include "engine/scene/component.h"

namespace glint {

class MeshRenderer;

/// It draws a copy of its tile's mesh and picture, which is what keeps it on the tile, however that is bent. The blot
/// is projected onto the copy from this object's transform.
class PaintSplash final : public Component {
public:
    /// Of the impact that made it. A stronger one spreads faster and further.
    float power = 1;
    float minSizeFactor = 0.8f;
    /// Up to this power it is a slow, round blot rather than a spatter.
    float slowThreshold = 0.75f;
    float slowGrowthDurationFactor = 0.35f;
    float fastGrowthDurationFactor = 0.2f;
    float maxDuration = 0.5f;
    /// These are one unit wide.
    TexturePtr sprite, slowSprite;

    static void Describe(TypeBuilder<PaintSplash>& type);

    /// Takes the shape of its tile, which has that id.
    void SetId(int id);
    void SetColor(PaintColor color);
    /// Fades, and is destroyed.
    void Die(float duration) { StartRoutine(Fade(duration)); }

private:
    void OnStart() override;
    Routine Grow(float duration);
    Routine Fade(float duration);
    void Project() const;

    Ref<MeshRenderer> _tile;
    Color _color;
    /// As it was made.
    Vec3 _scale;
};

}  // namespace glint
