/// The dialog of the map's tutorials, which can trade its plain dimming for a spotlight.
#pragma once

#include "play/dialogs/popover.h"

namespace glint {

class Image;
class MaskedBackground;

/// Its plain dimming is the image on its own object. The back key does not close it.
class TutorialPopover final : public Popover {
public:
    Ref<MaskedBackground> maskedBackground;
    Vec2 maskSize{1, 1};
    Vec3 maskOffset{0, 1, 0};

    static void Describe(TypeBuilder<TutorialPopover>& type);

    /// The next showing spotlights that place of the world.
    void UseMask(const Vec3& position);
    void Show() override;
    void Hide() override;
    /// Leaves the spotlight on.
    void HideNoBase();
    void SetTargetFrameRate() override {}

private:
    void OnCreate() override;
    void OnFrame() override {}

    Ref<Image> normalBackground;
    bool useMask = false;
    Vec3 maskPosition;
    float savedAlpha = 0;
};

}  // namespace glint
