/// The how-to-play pages, which take the place of the settings dialog until they are closed.
#pragma once

#include "play/dialogs/popover.h"

namespace glint {

class Label;

class HowToPlayPopover final : public Popover {
public:
    /// How each booster is earned; "{0}" stands for the number that it takes.
    Ref<Label> multiplier1, growing1, double1;

    static void Describe(TypeBuilder<HowToPlayPopover>& type);

    using Popover::Show;
    void Show(bool inGame);
    void Hide() override;

private:
    void OnStart() override;
    void FillInNumbers();

    bool _inGame = false;
};

/// Loads a part of those pages that may differ between groups of players, and then removes itself.
class HowToBySegment final : public Component {
public:
    /// Names of templates under "OnDemand/UI/HowTo/". Only `boostersPack` is shown.
    std::string sunBlast, boostersPack;

    static void Describe(TypeBuilder<HowToBySegment>& type);

private:
    void OnStart() override;
    void Reposition();

    Ref<SceneObject> _page;
    int _repositions = 0;
};

}  // namespace glint
