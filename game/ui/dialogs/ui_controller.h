/// A scene's screen controller: owns its shared dialogs, and the gate through which they open one at a time.
#pragma once

#include <deque>
#include <optional>

#include "play/dialogs/popover.h"
#include "ui/events.h"

namespace glint {

class AboutTheGamePopover;
class AlertsLoadingPopover;
class CoinsPopover;
class HowToPlayPopover;
class LevelPopover;
class LivesPopover;
class SettingsPopover;

enum class UISound { NONE, CLICK, CANCEL, PLAY_CLICK };

/// Its scene needs an object "Popovers" on a canvas above the overlay's dimming.
class UIController : public Component {
public:
    /// None between scenes.
    static inline Ref<UIController> Instance;

    /// Holds back every request that would raise or lower the overlay.
    bool showingDailySendLives = false;

    static void Describe(TypeBuilder<UIController>& type);

    /// Raises (true) or lowers (false) the overlay or leaves it alone, runs `callback` and plays the sound.
    /// A request to raise it while it is up is held, and replayed when its turn comes.
    static void PopoverAction(std::optional<bool> overlay, Action callback, UISound sound);
    static void PopoverAction(std::optional<bool> overlay, Action callback, UISound sound, Color fadeColor);

    /// A dialog is open or still closing, or the scene is dimmed or changing: the scene lies beneath.
    static bool IsDialogUp();

    /// The back key went down in this frame, no alert has a claim on it and nothing else has acted on it. A true
    /// answer takes the press: ask last, after every other condition.
    static bool BackPressed();
    /// The same for a screen's own back step, which runs only while no dialog is up to take the key.
    static bool ScreenBackPressed();

    // Each dialog is made on first use, and again after it has destroyed itself.
    Ref<LevelPopover> levelPopover();
    Ref<AlertsLoadingPopover> alertsLoadingPopover();
    Ref<SettingsPopover> settingsPopover();
    Ref<AboutTheGamePopover> aboutTheGamePopover();
    // These are templates only so that their callers, and not this library, depend on their types.
    template <class T = LivesPopover>
    Ref<T> livesPopover() {
        return Dialog<T>(_livesPopover, "LivesPopover", "Popovers", {0, 0, -10});
    }
    template <class T = CoinsPopover>
    Ref<T> coinsPopover() {
        return Dialog<T>(_coinsPopover, "CoinsShop");
    }
    template <class T = HowToPlayPopover>
    Ref<T> howToPlayPopover() {
        return Dialog<T>(_howToPlayPopover, "HowToPlayPopover");
    }

    // There is no social network to ask.
    void AskLivesButtonClicked() {}
    void SendLivesButtonClicked() {}
    void InviteFriendsButtonClicked() {}
    void CloseFacebookRequestsButtonClicked() {}

    UIController() = default;

protected:
    /// Decides which level dialog and which settings dialog the scene gets.
    enum class Place { Elsewhere, Map, Level };

    explicit UIController(Place place) : _place(place) {}

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    /// A finger that rests on the scene as something comes up over it belongs to that from then on, until it lifts,
    /// even if it has gone again by then: its release taps nothing and its moves drag nothing. A dialog that comes up
    /// over another does the same itself, as it shows.
    void OnLateFrame() override;
    /// Whatever lies over the scene, so that it takes no touch: by default `IsDialogUp`.
    virtual bool SceneIsCovered() const { return IsDialogUp(); }
    /// Replays the oldest held request.
    virtual void OnOverlayHidden();

    /// The dialog in `slot`, made from "Popovers/<name>" if there is none; none when it is not a `T`.
    template <class T>
    static Ref<T> Dialog(Ref<Popover>& slot, const char* name, const char* parent = "Popovers", Vec3 position = {}) {
        if (!slot) slot = Popover::InstantiatePopover(name, parent, position);
        return slot.As<T>();
    }

private:
    struct PopupQueued {
        std::optional<bool> overlay;
        Action callback;
        UISound sound;
        Color color;
    };

    static void Hold(PopupQueued request);

    Place _place = Place::Elsewhere;
    bool _sceneCovered = false;
    std::deque<PopupQueued> popupsQueue;
    Ref<Popover> _levelPopover, _livesPopover, _coinsPopover, _alertsLoadingPopover, _settingsPopover,
        _aboutTheGamePopover, _howToPlayPopover;
};

}  // namespace glint
