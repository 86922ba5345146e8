/*
 * Sizes the scroll content to the range of camera depths.
 */
#include "map/scroll/map_drag_linear.h"

#include "engine/scene/type_builder.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

namespace glint {

void MapDragLinear::Describe(TypeBuilder<MapDragLinear>& type) { type.Field("scrollRect", &MapDragLinear::scrollRect); }
GLINT_COMPONENT(MapDragLinear);

void MapDragLinear::RecalculateDragValues() {
    // The defaults give 327.5 * 8.8 = 2882, of which the elastic 40 is about 0.014. The two ends
    // must differ, as the height is a divisor.
    const float height = (maxPos - minPos) * scrollSpeedFactor;
    if (scrollRect) scrollRect->content->SetSizeDelta({0, height});
    elasticPortion = elasticQuantity / height;
}

}  // namespace glint
