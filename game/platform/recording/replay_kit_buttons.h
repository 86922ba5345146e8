/// The controls for recording the screen and sharing the recording.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Label;

/// What both buttons do around the system's preview, which needs the game silent.
class PreviewButton : public Component {
protected:
    /// Does nothing without a recorder: no preview would open, and so no dismissal would bring the sound back.
    void MuteForPreview();
    void OnPreviewDismissed();
    void ListenForDismissal(std::function<void()> handler);

private:
    /// What was on before the preview.
    bool musicActive = false, fxsActive = false;
};

class ReplayKitButton final : public PreviewButton {
public:
    Ref<Label> buttonText;

    static void Describe(TypeBuilder<ReplayKitButton>& type);

    void StartRecording(bool useMicrophone);
    void StopRecording();
    void SetRecordingStatus(bool recording);
    void OnPreviewDismissedEvent() { OnPreviewDismissed(); }

private:
    void OnStart() override;
};

class ReplayKitShareButton final : public PreviewButton {
public:
    static void Describe(TypeBuilder<ReplayKitShareButton>& type);

    void ShareVideo();
    void HideButton() { Object()->SetActive(false); }
    void OnPreviewDismissedEvent();

private:
    void OnStart() override;
};

class RecordingIndicator final : public Component {
    void OnStart() override;
};

}  // namespace glint
