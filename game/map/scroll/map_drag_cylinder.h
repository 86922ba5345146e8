/// The scroll of a map that is drawn on a turning cylinder.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace glint {

class ScrollView;

/// Only the slice in view and its two neighbours are switched on.
class MapDragCylinder final : public Component {
public:
    float minAngle = 0, maxAngle = 240;
    float scrollSpeedFactor = 1.5f;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<SceneObject>> modules;
    std::vector<float> angles;  ///< Where each module begins, ascending.
    std::vector<Ref<SceneObject>> activeModules;

    static void Describe(TypeBuilder<MapDragCylinder>& type);

    /// Leaves the range of angles while the scroll is stretched past an end.
    float GetActualAngle() const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void ShowModulesAt(float angle);
};

}  // namespace glint
