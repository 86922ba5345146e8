/*
 * Turns the scroll value into the cylinder's rotation each frame and switches its slices on and
 * off to match. The angle is computed once per frame and serves both.
 */
#include "map/scroll/map_drag_cylinder.h"

#include "engine/host/log.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

namespace glint {
namespace {

/// Degrees for each unit of scroll beyond the two ends.
constexpr float STRETCH_BEFORE = 60, STRETCH_AFTER = 120;

}  // namespace

void MapDragCylinder::Describe(TypeBuilder<MapDragCylinder>& type) {
    type.Field("minAngle", &MapDragCylinder::minAngle)
        .Field("maxAngle", &MapDragCylinder::maxAngle)
        .Field("scrollSpeedFactor", &MapDragCylinder::scrollSpeedFactor)
        .Required("scrollRect", &MapDragCylinder::scrollRect)
        .Field("modules", &MapDragCylinder::modules)
        .Field("angles", &MapDragCylinder::angles)
        .Field("activeModules", &MapDragCylinder::activeModules);
}
GLINT_COMPONENT(MapDragCylinder);

float MapDragCylinder::GetActualAngle() const {
    // With the default angles, a scroll of 0.5 gives 120 degrees, -0.1 gives -6 and 1.1 gives 252.
    // Both stretches meet the normal range at its ends, so the map does not jump there.
    const float scroll = scrollRect->NormalizedPosition();
    if (scroll < 0) return minAngle + STRETCH_BEFORE * scroll;
    if (scroll > 1) return maxAngle + STRETCH_AFTER * (scroll - 1);
    return Lerp(minAngle, maxAngle, scroll);
}

void MapDragCylinder::OnEnable() { scrollRect->content->SetSizeDelta({0, maxAngle * scrollSpeedFactor}); }

void MapDragCylinder::OnStart() { scrollRect->SetNormalizedPosition(0); }

void MapDragCylinder::OnFrame() {
    const float angle = GetActualAngle();
    // Overscrolling before the start gives a negative angle, which would find no slice if the
    // first begins at 0.
    ShowModulesAt(std::max(angle, 0.f));
    Object()->SetWorldEuler({-angle, 0, 0});
}

void MapDragCylinder::ShowModulesAt(float angle) {
    const std::vector<Ref<SceneObject>> before = std::exchange(activeModules, {});
    // Finds the last slice that begins at or before the angle. With beginnings 0, 30 and 60, an
    // angle of 45 gives index 1, and so does exactly 30.
    const int index = int(std::ranges::upper_bound(angles, angle) - angles.begin()) - 1;
    if (index < 0) return Log::Info("index is -1. Angle: {}", angle);

    for (int i = std::max(index - 1, 0); i <= index + 1 && i < std::ssize(modules); ++i) {
        modules[i]->SetActive(true);
        activeModules.push_back(modules[i]);
    }
    // Runs after the new set is on, so a slice in both sets is never switched off in between.
    for (const Ref<SceneObject>& slice : before)
        if (std::ranges::count(activeModules, slice) == 0) slice->SetActive(false);
}

}  // namespace glint
