/*
 * Places the icons and hands of the power-up lessons over buttons and the bomb, which may still be
 * moving. The first step stores the button, puts the aim icon on it and schedules a check that
 * follows the button until it rests; the final step swaps icon and darkening for the next hint.
 * Subclasses extend these steps or add a hand that is put over the bomb on demand. The looping
 * hand at the end stands apart from them and needs to be given the bomb before its loop can run.
 */
#include "tutorials/props/button_pointers.h"

#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "engine/animation/tween.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {

namespace {

constexpr float FIRST_CHECK = 0.25f, CHECK_PERIOD = 0.5f, STILL = 1e-5f;
constexpr float LINE_START_ALPHA = 90 / 255.f, LINE_END_ALPHA = 10 / 255.f;
constexpr float HAND_DEPTH = -21;
constexpr Vec2 CURSOR_OFFSET{0, 0.9f};
constexpr Vec3 BOMB_HAND_OFFSET{-0.4f, -1, HAND_DEPTH};

}  // namespace

// Schedule asks for Reposition by this name, so the two strings must stay equal.
// SetTutorialFinalStep is virtual, so a call through the pointer registered here still reaches a
// subclass's override.
void ButtonPointer::Describe(TypeBuilder<ButtonPointer>& type) {
    type.Field("aimIcon", &ButtonPointer::aimIcon)
        .Field("pointIcon", &ButtonPointer::pointIcon)
        .Required("blackTex", &ButtonPointer::blackTex)
        .Method("Reposition", &ButtonPointer::Reposition)
        .Method("SetTutorialFinalStep", &ButtonPointer::SetTutorialFinalStep);
}

void ButtonPointer::SetTutorialInitialStep(Ref<SceneObject> iconPosition) {
    iconSavedPosition = iconPosition;
    MoveIcon(Object()->ToLocal(iconPosition->Position()));
    if (pointIcon) pointIcon->SetActive(false);
    Schedule("Reposition", FIRST_CHECK);
}

// Keeps itself going only while the button moves. With the icon set at x 3 and the button at 5
// after 0.25 s, the icon moves and a new check is scheduled; at 0.75 s the button is still at 5,
// so the early return skips Schedule and the tracking ends.
void ButtonPointer::Reposition() {
    const Vec3 place = Object()->ToLocal(iconSavedPosition->Position());
    if (glm::distance(place, tempVector) < STILL) return;
    MoveIcon(place);
    OnRepositioned(place);
    Schedule("Reposition", CHECK_PERIOD);
}

void ButtonPointer::MoveIcon(const Vec3& place) {
    // Keeps the depth too, so a change in depth alone counts as movement, although the icon itself
    // stays at its own depth.
    tempVector = place;
    aimIcon->SetLocalPosition({Vec2(place), aimIcon->LocalPosition().z});
}

void ButtonPointer::SetTutorialFinalStep() {
    aimIcon->SetActive(false);
    blackTex->SetActive(false);
    if (pointIcon) pointIcon->SetActive(true);
    Board::PlaySound(&GameSounds::extraBall);
}

// Looks the bomb up at each call, so the result is its present place and a tagged bomb must be in
// the scene.
Vec3 ButtonPointer::BombPlace() const { return Object()->ToLocal(Scenes::FindWithTag("Bomb")->Position()); }

void SuperAimTutorial::Describe(TypeBuilder<SuperAimTutorial>& type) {
    using Self = SuperAimTutorial;
    type.Extends<ButtonPointer>()
        .Required("ballIcon", &Self::ballIcon)
        .Required("arrowIcon", &Self::arrowIcon)
        .Required("indicatorBallHighlightParticles", &Self::indicatorBallHighlightParticles)
        .Required("arrowParticles", &Self::arrowParticles)
        .Required("line", &Self::line);
}
GLINT_COMPONENT(SuperAimTutorial);

void SuperAimTutorial::SetTutorialFinalStep() {
    ButtonPointer::SetTutorialFinalStep();
    Time::SetPhysicsStep(PHYSICS_STEP);
}

Routine SuperAimTutorial::ChangeIconsColor(float target, float time) {
    target != 0 ? arrowParticles->Play() : arrowParticles->Stop();
    co_await Tween(time, [this, target](float t) {
        // Runs from the opposite end to the target, whatever the present alpha is: for target 0, a
        // quarter of the way gives 0.75. The line scales its own faint alphas by this, so at 0.5
        // its ends have 45/255 and 5/255.
        const float alpha = Lerp(1 - target, target, t);
        ballIcon->color = arrowIcon->color = Color::White().WithAlpha(alpha);
        indicatorBallHighlightParticles->color.a = alpha;
        line->SetColors(Color::White().WithAlpha(alpha * LINE_START_ALPHA),
                        Color::White().WithAlpha(alpha * LINE_END_ALPHA));
    });
}

void SunBlastTutorial::Describe(TypeBuilder<SunBlastTutorial>& type) {
    type.Extends<ButtonPointer>()
        .Required("lastClic", &SunBlastTutorial::lastClic)
        .Field("cursor", &SunBlastTutorial::cursor)
        .Required("sunBlastTutorialTarget", &SunBlastTutorial::sunBlastTutorialTarget);
}
GLINT_COMPONENT(SunBlastTutorial);

void SunBlastTutorial::OnRepositioned(Vec2 place) {
    if (cursor) cursor->SetLocalPosition({place + CURSOR_OFFSET, aimIcon->LocalPosition().z});
}

void SunBlastTutorial::MoveClic() {
    // The offset is added to the bomb's own depth, so a bomb at z 5 puts the hand at -16.
    // BoostersPackTutorial sets the depth to -21 outright.
    lastClic->SetLocalPosition(BombPlace() + BOMB_HAND_OFFSET);
    lastClic->SetActive(true);
}

void BoostersPackTutorial::Describe(TypeBuilder<BoostersPackTutorial>& type) {
    type.Extends<ButtonPointer>()
        .Field("lastClic", &BoostersPackTutorial::lastClic)
        .Method("MoveClic", &BoostersPackTutorial::MoveClic)
        .Method("DisableClic", &BoostersPackTutorial::DisableClic);
}
GLINT_COMPONENT(BoostersPackTutorial);

void BoostersPackTutorial::MoveClic() {
    lastClic->SetLocalPosition({Vec2(BombPlace()), HAND_DEPTH});
    lastClic->SetActive(true);
}

void UndoTutorial::Describe(TypeBuilder<UndoTutorial>& type) {
    type.Extends<ButtonPointer>().Required("undoIcon", &UndoTutorial::aimIcon);
}
GLINT_COMPONENT(UndoTutorial);

// Places the icon once, taking over the button's depth as well. It neither stores the button nor
// schedules Reposition, which would need it stored.
void UndoTutorial::SetTutorialInitialStep(Ref<SceneObject> iconPosition) {
    aimIcon->SetLocalPosition(Object()->ToLocal(iconPosition->Position()));
    pointIcon->SetActive(false);
}

void TutoSunBlastHandMovement::Describe(TypeBuilder<TutoSunBlastHandMovement>& type) {
    using Self = TutoSunBlastHandMovement;
    type.Field("moveCurve", &Self::moveCurve)
        .Field("alphaCurve", &Self::alphaCurve)
        .Field("moveSpeed", &Self::moveSpeed)
        .Required("tutorialParent", &Self::tutorialParent)
        .Required("destination", &Self::destination)
        .Required("hand", &Self::hand)
        .Field("cursor", &Self::cursor)
        .Method("StartAnimation", &Self::StartAnimation);
}
GLINT_COMPONENT(TutoSunBlastHandMovement);

void TutoSunBlastHandMovement::OnBombAdded(Ref<SceneObject> bomb) {
    endPos = destination->LocalPosition();
    _bomb = bomb;
}

// The old loop has to stop first, or two of them would write the same position and colors. Without
// a bomb the new loop ends at once, so call this after OnBombAdded if the component has already
// started.
void TutoSunBlastHandMovement::StartAnimation() {
    _moving.Stop();
    _moving = StartRoutine(MoveHand());
}

Routine TutoSunBlastHandMovement::MoveHand() {
    while (_bomb) {
        // Read anew for each pass, so a bomb that has moved is followed from the next pass on.
        // Start and end are both used as this object's local position, so tutorialParent's space
        // must match that of the destination.
        startPos = {Vec2(tutorialParent->ToLocal(_bomb->Position())), HAND_DEPTH};
        // Speed is in passes a second, so 0.5 makes a pass last 2 s; it must not be zero.
        co_await Tween(1 / moveSpeed, [this](float progress) {
            Object()->SetLocalPosition(Lerp(startPos, endPos, moveCurve.Evaluate(progress)));
            hand->color = Color::White().WithAlpha(alphaCurve.Evaluate(progress));
            if (cursor) cursor->color = hand->color;
        });
        co_await NextFrame();
    }
}

}  // namespace glint
