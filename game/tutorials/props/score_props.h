/// The multiplier lesson's copy of the score bar, and the label that flies to it.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Label;
class Widget;

/// Each time it is enabled, its label appears over the booster and then swoops to its destination.
class ScoreUITutorial final : public Component {
public:
    Ref<SceneObject> boosterRef, destRef;
    float initialDelay = 1, duration = 1;

    static void Describe(TypeBuilder<ScoreUITutorial>& type);

private:
    void OnEnable() override;

    Routine MoveAnim();
};

/// Makes a picture of the score bar match the real one.
class TutorialMultiplierHelper final : public Component {
public:
    Ref<Label> points;
    Ref<Widget> firstStar, secondStar;
    /// These are held to their anchors.
    Ref<Widget> scoreBar, pointsT, reference;

    static void Describe(TypeBuilder<TutorialMultiplierHelper>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace glint
