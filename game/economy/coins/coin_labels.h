/// The labels that show the player's coins.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Label;

/// Counts up to a gain, and shows a loss at once.
class CoinsLabel : public Component {
public:
    Ref<Label> coinsNumber;

    static void Describe(TypeBuilder<CoinsLabel>& type);

    Routine AnimateCoinsNumber(int target);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnCoinsUpdated();
};

/// The level's.
class CoinsLandscape final : public CoinsLabel {};

/// The balance as plain text, for a dialog that sells for coins: it looks once a second, and changes at once. It sits
/// on its label's object.
class SimpleCoin final : public Component {
public:
    /// The number on show.
    int coinsShowed = 0;

    static void Describe(TypeBuilder<SimpleCoin>& type);

    void UpdateCoins();

private:
    void OnCreate() override { _text = Get<Label>(); }
    void OnEnable() override;
    void OnStart() override { ScheduleRepeating("UpdateCoins", 1, 1); }
    void Show(int coins);

    Ref<Label> _text;
};

/// Repeats a coin label in front of a dialog that covers it.
class FakeCoins final : public Component {
public:
    Ref<Label> original, fake;

    static void Describe(TypeBuilder<FakeCoins>& type);

private:
    void OnFrame() override;
};

}  // namespace glint
