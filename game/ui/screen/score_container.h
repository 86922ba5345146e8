/// The score bar: a number that counts up, a tube that fills towards three stars, and the multiplier's badge.
#pragma once

#include <array>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

class Image;
class IntroTutorial;
class Label;
class Widget;

class ScoreContainer final : public Component {
public:
    Ref<Label> scoreText;
    /// Its material has "_Value", "_Glow", "_GlowSwitch" and "_GlowPower".
    Ref<Image> scoreBar;
    /// The markers. As laid out, the first is at the bottom of the scale and the third at its top.
    Ref<Widget> firstStar, secondStar, thirdStar;
    Ref<SceneObject> firstStarEnabled, secondStarEnabled, thirdStarEnabled;
    /// Comes with the third star.
    Ref<SceneObject> scoreFrost;
    /// Its first child is its glow.
    Ref<Label> multiplierText;
    /// Over time: the badge as it pops up, the bar's glow when it lands, and the loop that follows.
    Curve multiplierScale, multiplierGlow, multiplierGlowSustained;
    Color multiplierColor;
    Ref<IntroTutorial> introTutorial;

    static void Describe(TypeBuilder<ScoreContainer>& type);

    void Initialize(int firstStarScore, int secondStarScore, int thirdStarScore);
    void Add(int increment) { SetScore(_score + increment); }
    void SetScore(int score);
    /// Flies the level's multiplier to the bar from the point of the world where it was won.
    void OnMultiplierChanged(Vec3 origin);
    /// Stars once lit stay lit.
    void CheckStars(int value);

private:
    void OnStart() override;
    void OnPausePhysics(bool pause) { physicsPaused = pause; }

    void SetStars();
    void ShowScore(int shown);
    Routine AnimateScore();
    Routine FlyMultiplier(Vec3 origin, int multiplier);
    void LandMultiplier(const std::string& text);
    Routine Glow();
    void BlendGlow(float power, float& weight);

    int _score = 0;
    int _shown = 0;
    std::array<float, 3> _starScores{1, 1, 1};
    bool physicsPaused = false;
    RoutineHandle _glow;
};

}  // namespace glint
