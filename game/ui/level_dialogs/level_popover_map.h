/// The dialog before a level: its goal, the stars earned so far, the power-ups to take along, and Play.
#pragma once

#include <vector>

#include "ui/level_dialogs/level_popover.h"

namespace glint {

class Button;
class PreLevelPowerUps;
struct LevelData;

class LevelPopoverMap final : public LevelPopover {
public:
    Ref<Button> playButton;
    Ref<Label> objetiveMessage;
    Ref<Image> goalImage;
    /// By goal picture number. An empty summer name falls back to the winter one.
    std::vector<std::string> goalSprites, summerGoalSprites;
    Ref<SceneObject> playParticles;
    Ref<PreLevelPowerUps> preLevelPowerUps;

    static void Describe(TypeBuilder<LevelPopoverMap>& type);

    using Popover::Show;
    /// `level` must be the selected one.
    void Show(const LevelData& level);

    void PlayButtonClicked(bool useFlurriks);
    /// The creature tutorial's play, which takes no creatures from the stock.
    void PlayFlurriksFreeButtonClicked();
    void CloseButtonClickedMap();
    void InviteButtonClickedMap() { Invite(); }

private:
    void OnFrame() override;

    void SetGoalBackground(const LevelData& level);
    void ShowGoalPanel();
    void Launch(std::string_view button);
    void DelayedPlay();

    bool closing = false;
    bool playButtonAlreadyClicked = false;
};

}  // namespace glint
