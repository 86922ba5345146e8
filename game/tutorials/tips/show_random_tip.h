/// The tip on a loading panel, with its picture.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Image;
class Label;
class LoadingDots;

struct RandomTip {
    /// Empty, or the A/B segment that it is meant for.
    std::string segment;
    /// A translation key.
    std::string tip;
    /// Empty, or what the player must have reached: a progress preference, a booster, a power-up or "min_level_N".
    std::string progress;

    static void Describe(TypeBuilder<RandomTip>& type);

    bool IsEligible() const;
};

/// Sits on the tip's label.
class ShowRandomTip final : public Component {
public:
    std::vector<RandomTip> tips;
    /// The pictures, hidden until their tip is drawn.
    Ref<Image> growingBallParent, fireBallParent, doubleBallParent, scoreMultiplierParent, superAimParent,
        sunBlastParent, boosterBlastParent, defaultParent, firstLevelsParent;
    Ref<LoadingDots> loading;
    /// Of the text and the picture; the panel's animation drives it.
    float animatedAlpha = 1;

    static void Describe(TypeBuilder<ShowRandomTip>& type);

    void DrawRandomTip();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    Routine WatchDownload();
    Ref<Image> PictureOf(const std::string& key) const;
    std::string TextOf(const std::string& key) const;
    void HidePicture();

    Ref<Label> _text;
    Ref<Image> imageChosen;
    std::vector<Ref<Image>> spritesToAnimate;
};

}  // namespace glint
