/// Fades materials away while the map's cylinder turns through given angles.
#pragma once

#include <string>
#include <vector>

#include "engine/render/assets.h"
#include "engine/scene/component.h"

namespace glint {

class MapDragCylinder;

/// Whole outside the range, and faintest at `midAngle`.
struct AlphaRange {
    float minAngle = 0, midAngle = 0, maxAngle = 0;
    float minAlpha = 0;
    MaterialPtr material;
    std::string alphaParameter;

    static void Describe(TypeBuilder<AlphaRange>& type);
};

class AlphaByAngle final : public Component {
public:
    std::vector<AlphaRange> ranges;

    static void Describe(TypeBuilder<AlphaByAngle>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<MapDragCylinder> _cylinder;
};

}  // namespace glint
