/// The scene's one dialog for system messages. It is never opened directly: it answers the events in ui/events.h.
#pragma once

#include <deque>

#include "core/player/save_manager.h"
#include "ui/dialogs/ui_controller.h"

namespace glint {

class Label;

/// Starts active and invisible, so that it listens from the start of the scene.
class AlertsLoadingPopover final : public Popover {
public:
    Ref<SceneObject> genericLoading, messagePanel, conflictPanel, noticePanel;
    Ref<SceneObject> waitingImage, acceptButton, closeButton, okButton;
    Ref<Label> infoText;
    Ref<Label> noticeTitle, noticeText, noticeWhere;
    Ref<Label> localCoins, localProgress, cloudCoins, cloudProgress;

    bool IsShowed = false;
    /// What is shown gives way to the next message, rather than making it wait.
    bool IsWaiting = false;

    static void Describe(TypeBuilder<AlertsLoadingPopover>& type);

    /// It is shown, or was when this frame began.
    bool ClaimsBackKey() const;
    /// What is on screen may be closed with the back key.
    bool CanBeClosed() const { return canBeClosed; }

    void ShowGenericLoading();
    void ShowWaitingMessage(const std::string& message);
    /// Waits its turn. A message that begins with "_ok" gets the OK button in place of the accept button.
    void ShowMessage(const std::string& message, const Action& callback);
    /// Replaces whatever is shown.
    void ShowConfirmationMessage(const std::string& message, const Action& acceptCallback,
                                 const Action& cancelCallback);
    void ShowRestartApp();
    /// Tells the player what has become of their saved progress, one notice after another.
    void ShowSaveNotices();
    /// Waits its turn, as a message does.
    void ShowNotice(const SaveNotice& notice);
    void ShowDataConflict(const VelmoraUser* localData, const VelmoraUser* cloudData,
                          const std::function<void(bool)>& callback);

    /// A given callback runs in place of the stored one.
    void Accept(const Action& callback = {}) { Answer(callback ? callback : onAcceptCallback, UISound::CLICK); }
    void Cancel(const Action& callback = {}) { Answer(callback ? callback : onCancelCallback, UISound::CANCEL); }
    void Close(bool accept) { accept ? Accept() : Cancel(); }
    void SelectData(bool local);

    void Hide() override;
    void SetTargetFrameRate() override {}

private:
    struct MessageObject {
        std::string Message;
        Action Callback;
        std::optional<SaveNotice> Notice;
    };
    /// What stands under a message.
    struct Footer {
        bool accept = false, close = false, ok = false, waiting = false;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnShowCheckTransactionPopUp(const Action& /*callback*/, const std::string& /*paymentId*/) {}

    void ShowText(const std::string& message, Footer footer);
    void ShowPanel(Ref<SceneObject> panel);
    void ShowNextMessage();
    void Answer(Action callback, UISound sound);

    bool canBeClosed = false;
    int _hiddenFrame = -1;
    Action onAcceptCallback, onCancelCallback;
    std::function<void(bool)> onDataConflictSolvedCallback;
    std::deque<MessageObject> messagesQueue;
};

}  // namespace glint
