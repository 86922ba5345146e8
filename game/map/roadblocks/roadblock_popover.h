/// The road block's dialog: counts down the wait, grows three flowers over it, and opens the gate, early for coins.
#pragma once

#include <array>
#include <optional>

#include "core/config/config_records.h"
#include "play/dialogs/popover.h"

namespace glint {

class GrowingFlower;
class Label;
class Slider;

class RoadblockPopover final : public Popover {
public:
    /// A third of the wait.
    struct Stage {
        Ref<GrowingFlower> flower;
        /// Shown once the flower is grown, and while it catches up as the dialog opens.
        Ref<SceneObject> particleNormal, particleWin;
        /// Says that a friend sent this flower.
        Ref<SceneObject> flowerSender;

        static void Describe(TypeBuilder<Stage>& type);
    };

    Ref<Label> hours, minutes, seconds;
    std::array<Stage, 3> stages;
    Ref<Slider> timeSlider;
    Ref<SceneObject> waitingButtonsParent, finishedButtonsParent, closeButton, fbButton;
    Ref<Label> priceText;

    static void Describe(TypeBuilder<RoadblockPopover>& type);

    /// How many flowers the player has already seen fully grown at this gate.
    static int FlowersCompletedPreviously();
    static void SetFlowersCompletedPreviously(int flowers);

    /// For the next road block, which there must be.
    void Show() override;
    void ShowWithFlowersSenders(const std::optional<std::vector<std::string>>& senders);
    void Hide() override;

    float Progress() const { return progress; }
    void SetProgress(float share);

    void CloseRoadblockPopover();
    void UnlockRoadblockButtonClicked();
    void AskFlowersButtonClicked() {}

private:
    void OnFrame() override;
    float WaitedShare() const;
    Routine CountDown();
    void ShowTimeLeft();
    Routine AnimateFlowers(float target);
    void SetFlowersState(float share);
    void ActivateFlowerSender(const std::vector<std::string>& senders, int stage);
    void UnlockRoadblock();
    void SetRoadblockUnlocked();

    Roadblock _roadblock;
    int roadblockWaitTime = 0;  ///< Seconds left.
    float progress = 0;
    bool animatingFlowers = true;
    bool purchaseInProgress = false;
};

}  // namespace glint
