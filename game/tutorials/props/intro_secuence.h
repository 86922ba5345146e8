/// The stage hands of the first level's lesson, called by its steps and by its template's animations.
#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

class Image;
class SpriteRenderer;

class IntroSecuence final : public Component {
public:
    /// The darkening.
    Ref<SceneObject> blackText;
    Ref<SceneObject> ball, handCursor, mask, arrow;
    /// How far to shift the arrow, by the screen's aspect.
    Curve arrowposByaspect;

    static void Describe(TypeBuilder<IntroSecuence>& type);

    void ShowOpacity() { blackText->SetActive(true); }
    void HideOpacity() { blackText->SetActive(false); }
    void ShowBall() { ball->SetActive(true); }
    void Mask() { mask->SetActive(!mask->IsSelfActive()); }
    void MoveArrow();
    void RemoveHandCursorOnShoot();
    /// Fires the cannon's dummy ball.
    void Shoot();
    void ShowDrawer();
    void HighlightGoals();
    /// Of the level's goals.
    void ModifyLayers(const std::string& layer, int sortingOrder);

private:
    void OnStart() override;
};

/// Receives the moment at which a template's hand taps. The tap is silent.
class TutorialTap final : public Component {
public:
    static void Describe(TypeBuilder<TutorialTap>& type);

    void PlayTapSound() {}
};

/// Of a hand and a mouse cursor, shows the hand.
class HandOrCursorTutorials final : public Component {
public:
    Ref<SpriteRenderer> hand, cursor;
    Ref<Image> handImage, cursorImage;

    static void Describe(TypeBuilder<HandOrCursorTutorials>& type);

private:
    void OnStart() override;
};

}  // namespace glint
