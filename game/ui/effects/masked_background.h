/// A dark sheet over the whole screen with a spotlight cut into it. Its template is "UI/Spotlight".
#pragma once

#include "engine/render/assets.h"
#include "engine/scene/component.h"
#include "ui/events.h"

namespace glint {

class MaskedBackground final : public Component {
public:
    enum class MaskShape { CIRCLE, SQUARE };

    TexturePtr circleSprite, squareSprite;

    static void Describe(TypeBuilder<MaskedBackground>& type);

    Color BackgroundColor() const;
    void SetBackgroundColor(Color color);

    /// `scale` is the hole's full width and height, where the screen is 2 high.
    void SetConfiguration(Vec3 position, MaskShape shape, Vec2 scale, bool show, bool worldPosition);
    /// Unless it is in the world, a position runs from -aspect to aspect across the screen and from -1 to 1 up it.
    void SetMaskPosition(Vec3 position, bool worldPosition);
    void ShowMask();
    /// Leaves the sheet without a hole.
    void HideMask();
    /// Activates the sheet and fades it. The last alpha written is that of the frame before the end.
    void AnimateMask(float fromAlpha, float toAlpha, float animTime, Action callback = {});

private:
    Material& Sheet() const;
    void SetAlpha(float alpha) { SetBackgroundColor(BackgroundColor().WithAlpha(alpha)); }
    Routine Fade(float fromAlpha, float toAlpha, float animTime, Action callback);
};

}  // namespace glint
