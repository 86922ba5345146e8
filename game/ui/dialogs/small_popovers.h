/// The about, quit and rate dialogs.
#pragma once

#include "play/dialogs/popover.h"

namespace glint {

class Label;

/// Takes the settings dialog's place, and brings it back when it closes.
class AboutTheGamePopover final : public Popover {
public:
    Ref<Label> userIdText, buildText;
    /// Set after `Show` by an opener that does not want the settings dialog afterwards.
    bool openedFromMap = false;

    static void Describe(TypeBuilder<AboutTheGamePopover>& type);

    using Popover::Show;
    void Show(bool inGame);
    void Hide() override;

private:
    void OnStart() override;
    void FillIn();

    bool _inGame = false;
};

class QuitPopover final : public Popover {
public:
    static void Describe(TypeBuilder<QuitPopover>& type);

    void CloseQuitPopover();
    void QuitGame();

private:
    void OnFrame() override;
};

class RateAppPopover final : public Popover {
public:
    Ref<Animator> flurriksAnimator;

    static void Describe(TypeBuilder<RateAppPopover>& type);

    void Show() override;
    void RateApp() { ShowNextLevelSummary(); }
    void CloseRateAppPopover() { ShowNextLevelSummary(); }
    void ShowFeedbackPopover() { HidePopupFTUE(); }

private:
    void OnFrame() override;
    void ShowNextLevelSummary();
    void HidePopupFTUE();
};

}  // namespace glint
