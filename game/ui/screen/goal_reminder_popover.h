/// The card that states the level's goal while the board is being revealed.
#pragma once

#include <vector>
#include "engine/render/assets.h"
#include "engine/widgets/pointer.h"
#include "play/dialogs/popover.h"

namespace glint {

class Image;
class Label;
class Widget;

/// No code calls it: the scene wires it to the curtain that reveals the board.
class GoalReminderPopover final : public Popover, public PointerListener {
public:
    Ref<Widget> panel;
    Ref<Image> goalImage;
    Ref<Label> goalMessage;
    /// Hides the share "_VerticalOffset" of a picture, from the bottom.
    MaterialPtr clipMaterial;
    /// By goal picture. An empty summer name stands for the winter one.
    std::vector<std::string> goalSprites, summerGoalSprites;

    static void Describe(TypeBuilder<GoalReminderPopover>& type);

    /// Opens it with nothing showing yet.
    void Init() override;
    /// Shows what lies above that height in the world.
    void IntroParticleHeightChanged(float particleHeight);
    void HideDelayed(float delay) { Schedule("Hide", delay); }
    void Hide() override;
    void Deactivate() override;
    void OnPointerDown(const PointerEvent& event) override;

    void PlayWinAnimation();
    void WinAnimationEnded();
    /// A lesson that speaks as the board comes in puts the card's panel away.
    bool InSight() const override;
    /// A card among the widgets of the level's screen, with no particles or figures, which no dialog shares.
    bool DrawnAsOne() const override { return false; }

private:
    void OnEnable() override;
    /// The card at a level's start is a dialog on top, which the back key hides; the one of a win is not.
    bool ShowsItself() const override { return isInitialReminder; }
    void SetGoalBackground(int picture, float offset, bool isBranch) const;

    std::vector<Ref<Image>> childImages;
    bool isInitialReminder = false;
};

}  // namespace glint
