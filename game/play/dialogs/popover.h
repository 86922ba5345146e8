/// The base of every dialog: a template under "Popovers/" whose animator has the states "Show" and "Hide".
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace glint {

class Animator;
class ScrollView;

class ITargetFrameRateDefiner {
public:
    virtual void SetTargetFrameRate() = 0;

protected:
    ~ITargetFrameRateDefiner() = default;
};

/// Open and close one through `UIController::PopoverAction`, which dims the scene and keeps dialogs in line.
class Popover : public Component, public ITargetFrameRateDefiner {
public:
    static constexpr const char* POPOVER_PATH = "Popovers/";

    /// Off, the dialog outlives its hiding and is used again.
    bool destroyOnDisable = true;
    /// Runs at full frame rate while it is dragged.
    Ref<ScrollView> scrollRect;

    static void Describe(TypeBuilder<Popover>& type);

    /// Some dialog is open, or still closing: from its `Show` until it is switched off.
    static bool AnyOnShow();

    /// The shown dialog that the back key is meant for: the topmost one that is not leaving, or none.
    static Ref<Popover> BackKeyHolder();

    /// Makes the dialog `name` fill the scene object called `parent`.
    static Ref<Popover> InstantiatePopover(const std::string& name, const std::string& parent,
                                           const Vec3& defaultLocalPosition = {});

    virtual void Init();
    virtual void Show();
    /// Only starts the animation, whose last event is `Deactivate`.
    virtual void Hide();
    virtual void Deactivate() { Object()->SetActive(false); }
    void SetTargetFrameRate() override;

    /// The last event of "Show": a dialog at rest costs no animation time.
    void DisableAnimator();
    void FlipScrollState();

protected:
    void OnEnable() override;
    void OnStart() override;
    /// The back key hides the dialog.
    void OnFrame() override;
    void OnDisable() override;
    /// Comes up by being switched on, without `Show`, and is on screen for as long as it is on.
    virtual bool ShowsItself() const { return false; }

    /// The back key went down and is meant for this dialog: it is not leaving, was not opened by that very press,
    /// lies under no alert and under no other dialog, and nothing else has acted on that press. A true answer takes
    /// the press, so one press closes one dialog.
    bool BackPressed() const;
    /// The same, alert or no alert.
    bool BackPressedEvenUnderAlert() const;

public:
    /// Between its `Hide` and its next `Show`.
    bool Leaving() const { return hiding; }
    /// What it shows is on screen, so that the back key is meant for it while it is on top.
    virtual bool InSight() const { return true; }
    /// Drawn as one with its particles and puppets, on a canvas of its own, in front of the dialogs that came up
    /// before it on the canvas that it lies on.
    virtual bool DrawnAsOne() const { return true; }

protected:
    Ref<Animator> _animator;
    bool initialized = false;
    /// From `Hide` until the next `Show`.
    bool hiding = false;

private:
    bool BackMeantForThis() const;
    void FindAnimator();
    void Play(std::string_view state);

    int _openedFrame = -1;
};

}  // namespace glint
