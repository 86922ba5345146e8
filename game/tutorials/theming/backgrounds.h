/// Picks the pictures behind the board by the level's place on the map.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Animator;
class IntroTutorial;
class SpriteRenderer;

/// Side branches lie in summer; the main path and level zero in winter.
bool IsSummerLevel();

struct BackgroundConfig {
    /// The last main level that it serves, counted from 0.
    int maxLevel = 0;
    /// The side branch that it serves; 0 for the main path.
    int branch = 0;
    /// Either may be empty, which keeps the scene's picture.
    std::string holesBackgroundPath, holesForegroundPath;
    /// A folder with the pictures centre, left and right.
    std::string backgroundPath;

    static void Describe(TypeBuilder<BackgroundConfig>& type);
};

class Backgrounds final : public Component {
public:
    /// The first that fits is taken, or else the first of all.
    std::vector<BackgroundConfig> backgroundConfigs;
    Ref<SpriteRenderer> leftBackground, rightBackground, centerBackground, holesBackground, holesForeground;
    /// Shown on the main path only.
    Ref<SceneObject> divisors;
    Ref<IntroTutorial> introTutorial;
    Ref<Animator> board;

    static void Describe(TypeBuilder<Backgrounds>& type);

private:
    void OnStart() override;
    const BackgroundConfig& Choose() const;
};

/// At the lowest quality its one flat picture stands in for the winter background's pieces.
class BackgroundsLowQuality final : public Component {
public:
    Ref<SpriteRenderer> leftBackground, rightBackground, centerBackground, board;

    static void Describe(TypeBuilder<BackgroundsLowQuality>& type);

private:
    void OnStart() override;
};

}  // namespace glint
