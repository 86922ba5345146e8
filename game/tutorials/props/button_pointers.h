/// The components of the power-up lessons' templates, which point at a button and at what to do next.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

class LineRenderer;
class ParticleSystem;
class SpriteRenderer;

/// Keeps an icon on a button for as long as that is still moving into place.
class ButtonPointer : public Component {
public:
    Ref<SceneObject> aimIcon;
    /// The hint that follows the button's; may be none.
    Ref<SceneObject> pointIcon;
    /// The darkening.
    Ref<SceneObject> blackTex;

    static void Describe(TypeBuilder<ButtonPointer>& type);

    virtual void SetTutorialInitialStep(Ref<SceneObject> iconPosition);
    virtual void SetTutorialFinalStep();

protected:
    virtual void OnRepositioned(Vec2 /*place*/) {}
    /// In this object's space.
    Vec3 BombPlace() const;

private:
    void Reposition();
    void MoveIcon(const Vec3& place);

    Ref<SceneObject> iconSavedPosition;
    Vec3 tempVector;
};

/// Also has the indicator that leads the barrel back to the taught angle.
class SuperAimTutorial final : public ButtonPointer {
public:
    /// The taught shot was laid out for this step, which then stays for the rest of the level.
    static constexpr float PHYSICS_STEP = 0.02f;

    Ref<SpriteRenderer> ballIcon, arrowIcon;
    Ref<ParticleSystem> indicatorBallHighlightParticles, arrowParticles;
    Ref<LineRenderer> line;

    static void Describe(TypeBuilder<SuperAimTutorial>& type);

    void SetTutorialIntermediateStep() { aimIcon->SetActive(false); }
    void SetTutorialFinalStep() override;
    void EnableIndicator() { StartRoutine(ChangeIconsColor(1, FADE_TIME)); }
    void DisableIndicator() { StartRoutine(ChangeIconsColor(0, FADE_TIME)); }
    void DisableIndicatorInstant() { StartRoutine(ChangeIconsColor(0, 0)); }

private:
    static constexpr float FADE_TIME = 0.35f;

    Routine ChangeIconsColor(float target, float time);
};

class SunBlastTutorial final : public ButtonPointer {
public:
    /// The hand that taps the bomb, and what a mouse would see in place of the first hand.
    Ref<SceneObject> lastClic, cursor;
    /// Where the bomb must be dropped. The distance to it includes depth.
    Ref<SceneObject> sunBlastTutorialTarget;

    static void Describe(TypeBuilder<SunBlastTutorial>& type);

    void MoveClic();
    void DisableClic() { lastClic->SetActive(false); }

private:
    void OnRepositioned(Vec2 place) override;
};

/// Serves the fireball too.
class BoostersPackTutorial final : public ButtonPointer {
public:
    Ref<SceneObject> lastClic;

    static void Describe(TypeBuilder<BoostersPackTutorial>& type);

    void MoveClic();
    void DisableClic() { lastClic->SetActive(false); }
};

/// Its icon is "undoIcon" in files. No lesson uses it.
class UndoTutorial final : public ButtonPointer {
public:
    static void Describe(TypeBuilder<UndoTutorial>& type);

    void SetTutorialInitialStep(Ref<SceneObject> iconPosition) override;
};

/// Mimes dragging the bomb to its target, again and again, from wherever the bomb lies.
class TutoSunBlastHandMovement final : public Component {
public:
    Curve moveCurve{Ease::InOutSine}, alphaCurve;
    /// Passes a second.
    float moveSpeed = 0.5f;
    Ref<SceneObject> tutorialParent, destination;
    Ref<SpriteRenderer> hand, cursor;

    static void Describe(TypeBuilder<TutoSunBlastHandMovement>& type);

    void OnBombAdded(Ref<SceneObject> bomb);
    void StartAnimation();

private:
    void OnStart() override { StartAnimation(); }

    Routine MoveHand();

    Ref<SceneObject> _bomb;
    Vec3 startPos, endPos;
    RoutineHandle _moving;
};

}  // namespace glint
