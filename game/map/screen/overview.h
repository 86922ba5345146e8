/// A panel with a picture of the whole map, on which friends' markers follow their levels.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Camera;
class LevelButton;
class Widget;

/// Its animator has the states "OverviewShow" and "OverviewHide".
class Overview final : public Component {
public:
    Ref<Camera> overviewCamera;
    Ref<Widget> overviewRender;

    static void Describe(TypeBuilder<Overview>& type);

    /// Shows it, or hides it if it is showing.
    void ShowOverview();
    void RefreshLevelPositions();

private:
    void OnFrame() override;

    bool _showing = false;
    /// Each level with its marker. Without a social network there are none.
    std::vector<std::pair<Ref<LevelButton>, Ref<Widget>>> _friends;
};

}  // namespace glint
