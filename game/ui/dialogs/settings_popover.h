/// The options on the map, and the pause in a level.
#pragma once

#include "play/dialogs/popover.h"

namespace glint {

class Label;
class ReplayKitButton;
class Widget;

class SettingsPopover final : public Popover {
public:
    Ref<SceneObject> quitButton, retryButton;
    Ref<Label> levelName, objetiveText;
    Ref<SceneObject> ornament1, ornament2;
    Ref<Widget> panelTransform;
    Ref<SceneObject> replayKitPanel, replayKitPopup;
    Ref<ReplayKitButton> replayKitButton;

    static void Describe(TypeBuilder<SettingsPopover>& type);

    using Popover::Show;
    void Show(bool inGame);
    void CloseSettingsPopover();

    /// Asks first when it would cost a life.
    void GiveUp();
    void Retry();
    void ShowHowToPlayPopover();
    void ShowAboutTheGamePopover();

    void ToggleRecording();
    void StartRecording(bool useMicrophone);
    void CloseReplayKitPopup();

private:
    void OnFrame() override;
    void DescribeLevel();
    /// False for the second tap of a double tap.
    bool TakeClick();
    void ReleaseSilmuateousClicLock() { simultaneousClicLock = false; }

    bool simultaneousClicLock = false;
    bool _inGame = false;
};

}  // namespace glint
