/// The small parts of the loading panels, and the buttons that change scenes.
#pragma once

#include <string>
#include <vector>

#include "ui/effects/scene_helpers.h"

namespace glint {

class Label;

/// On a loading panel's last state.
class TooltipDestroyOnExitAsset final : public DestroyOnStateExit {
public:
    static void Describe(TypeBuilder<TooltipDestroyOnExitAsset>&) {}

    void OnStateExit(Ref<Animator> animator, const StateInfo& state, int layer) override;
};

/// Writes the word for loading and a growing row of dots. Its label is aligned left, so that the word stands still,
/// and is shifted by the word's length so as to look centred.
class LoadingDots final : public Component {
public:
    /// Changes a second.
    float speed = 2;
    /// The shift for words of two lengths, at the small and at the large font size.
    float shortCount = 4, shortOffset = 0, shortOffsetBig = 0;
    float longCount = 12, longOffset = 0, longOffsetBig = 0;
    std::vector<std::string> bigCharacterLanguages;

    static void Describe(TypeBuilder<LoadingDots>& type);

    /// Moves it up the panel, and enlarges it.
    void CenterText();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void Shift();

    Ref<Label> _text;
    std::string text;
    int _tick = 0;
};

class LoadingRotation final : public Component {
public:
    float DegreesPerSecond = 180;

    static void Describe(TypeBuilder<LoadingRotation>& type);

private:
    void OnFrame() override;
};

class ConnectionError final : public Component {
public:
    static void Describe(TypeBuilder<ConnectionError>& type);

    void GoMap();
};

class LoadNextScene final : public Component {
public:
    static void Describe(TypeBuilder<LoadNextScene>& type);

    void NextLevel();
};

class LoadScene final : public Component {
public:
    static void Describe(TypeBuilder<LoadScene>& type);

    void LoadSceneByIndex(int index);
};

}  // namespace glint
