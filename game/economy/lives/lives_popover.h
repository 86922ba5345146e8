/// The dialog that meets a player without lives, and sells a refill.
#pragma once

#include "play/dialogs/popover.h"
#include "ui/events.h"

namespace glint {

class Label;
class Localize;
class Widget;

/// Its own object has the backdrop's image, and its first child an aspect fitter.
class LivesPopover final : public Popover {
public:
    static constexpr std::size_t LIVES_INAPPS_NUMBER = 1;

    std::vector<Ref<Label>> priceTexts;
    Ref<SceneObject> refillButton, timer, closeButton, particleShine;
    Ref<Widget> textTransform;
    /// What the dialog offers, and at full lives what they are.
    Ref<Localize> offerText;

    static void Describe(TypeBuilder<LivesPopover>& type);

    /// With a dark background it dims by itself, and leaves the overlay alone. At most one of the actions runs.
    void ShowLivesPopUp(bool showDarkBackground, Action onLivesRefilledAction, Action onCancelAction);
    void Show() override;
    void CloseLivesPopUp(bool livesRefilled);

    void Buy(const std::string& inAppToBuy);
    void PurchaseDone(const std::string& virtualCoinInApp);
    void PurchaseCanceled();
    void AskLivesButtonClicked();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    /// The shape of its column; without a countdown the column closes up over its place.
    float ColumnAspect() const;
    /// Takes the place of the level's dialog's sheet, its close button over the one beneath.
    void FrameOver(const Widget& sheet);

    float yText = 0;
    bool purchaseInProgress = false;
    bool _showDarkBackground = false;
    Action onLivesRefilled, onCancel;
};

/// A title that depends on whether a life is left when it is first shown.
class LivesPopoperTitle : public Component {
public:
    std::string keyWithLives, keyWithoutLives;
    /// By default the one on its own object.
    Ref<Label> myText;

    static void Describe(TypeBuilder<LivesPopoperTitle>& type);

    virtual void Translate();

private:
    void OnEnable() override { Translate(); }

    bool mTranslated = false;
};

}  // namespace glint
