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

/// Looks at the balance once a second. It sits on its label's object.
class SimpleCoin final : public Component {
public:
    static void Describe(TypeBuilder<SimpleCoin>& type);

    void UpdateCoins();

private:
    void OnEnable() override { UpdateCoins(); }
    void OnStart() override { ScheduleRepeating("UpdateCoins", 1, 1); }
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
