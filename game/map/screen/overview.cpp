/*
 * Toggles the map's overview panel and, while it shows, moves each friend's marker to where the
 * overview camera sees that friend's level.
 */
#include "map/screen/overview.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/widget.h"
#include "map/nodes/level_button.h"

namespace glint {

void Overview::Describe(TypeBuilder<Overview>& type) {
    type.Required("overviewCamera", &Overview::overviewCamera)
        .Required("overviewRender", &Overview::overviewRender)
        .Method("ShowOverview", &Overview::ShowOverview);
}
GLINT_COMPONENT(Overview);

void Overview::ShowOverview() {
    _showing = !_showing;
    Get<Animator>()->Play(_showing ? "OverviewShow" : "OverviewHide");
}

void Overview::OnFrame() {
    if (_showing) RefreshLevelPositions();
}

void Overview::RefreshLevelPositions() {
    const Rect picture = overviewRender->Area();
    for (const auto& [level, marker] : _friends) {
        // Viewport coordinates run from 0 to 1 across the picture. With a picture from (-200,
        // -100) and 400 by 200 in size, (0.5, 0.25) lands at (0, -50).
        const Vec2 seenAt = overviewCamera->WorldToViewport(level->Object()->Position());
        marker->SetAnchoredPosition(picture.min + seenAt * picture.Size());
    }
}

}  // namespace glint
