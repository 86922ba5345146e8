/// The offer to take the last turn back, made to a player who ran out of balls one good shot from winning.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/dialogs/popover.h"

namespace glint {

class Label;
class Widget;

/// The very first offer is free and cannot be skipped. After that the price rises with each undo in the level.
class UndoScreen final : public Popover {
public:
    static constexpr const char* UNDO_EXPLAINED_KEY = "UNDO_EXPLAINED";

    float timer = 4;
    Ref<Label> price;
    Ref<SceneObject> undoButtonWithNumber;
    Ref<SceneObject> undoButtonForFree;
    Ref<Widget> undoUIContainer;
    Ref<SceneObject> skipButton;
    /// The marks of an explanation, if there are any. They are never shown.
    Ref<SceneObject> tutorialLine, tutorialText, tutorialHand;
    /// Runs once if the offer is skipped, and never if it is taken.
    std::vector<std::function<void()>> onUndoTimeout;

    static void Describe(TypeBuilder<UndoScreen>& type);

    void Show() override;
    void Buy();
    void Skip();

private:
    /// The back key does not close it.
    void OnFrame() override {}

    std::string ItemId() const { return "undoPowerUp_" + std::to_string(attempts); }
    int Price() const;
    void ShowCoins(bool show);
    void PurchaseDone(const std::string& itemId);
    void PurchaseCanceled();
    void Undo();
    void Close();
    void HideSuccess();

    /// The step of the price.
    int attempts = 1;
    Ref<SceneObject> fakeCoins;
    float _timeStamp = 0;
    bool _purchaseInProgress = false;
    bool buyButtonAlreadyClicked = false;
};

}  // namespace glint
