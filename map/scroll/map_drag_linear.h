/// Turns the map's scroll value into the depth of the camera's rig.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class ScrollView;

class MapDragLinear : public Component {
public:
    Ref<ScrollView> scrollRect;
    float minPos = -247.5f;
    float maxPos = 80;
    float scrollSpeedFactor = 8.8f;
    float elasticQuantity = 40;
    float elasticPortion = 0;

    static void Describe(TypeBuilder<MapDragLinear>& type);

    /// Fits the scroll view's content to the range of depths.
    void RecalculateDragValues();
};

}  // namespace glint
