/*
 * Moves the bomb with the finger and tells a drag from the tap that sets it off. OnPress notes
 * whether the touch counts and when it began, OnBombMoved marks it as a drag, and OnReleaseOver
 * explodes the bomb if the touch was short and moved nothing. OnFingerUp clears both marks
 * afterwards.
 */
#include "play/power_ups/draggable_bomb.h"

#include "core/bus/messenger.h"
#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/input_dispatcher.h"
#include "flight/cannon/cannon.h"
#include "flight/events.h"
#include "flight/input/gestures_handler.h"
#include "play/controller/game_controller.h"
#include "ui/dialogs/ui_controller.h"
#include "ui/effects/masked_background.h"

namespace glint {

constexpr float LONGEST_TAP = 0.8f;

GLINT_COMPONENT(DraggableBomb);

namespace {

/// A dialog may have taken the touch that presses or releases it.
bool TouchIsTheBoards() {
    const Ref<GesturesHandler> gestures =
        GameController::instance ? GameController::instance->cannon->Get<GesturesHandler>() : nullptr;
    return gestures ? gestures->TouchIsTheBoards() : !UIController::IsDialogUp();
}

}  // namespace

void DraggableBomb::OnStart() {
    Bomb::OnStart();
    Messenger::AddListener(events::BombMoved, this, &DraggableBomb::OnBombMoved);
    Messenger::AddListener(events::Tap, this, &DraggableBomb::OnTap);
    Messenger::AddListener(events::FingerUp, this, &DraggableBomb::OnFingerUp);
    if (const Ref<GameSounds> sounds = Board::Sounds()) explosionSound = sounds->sunBlastExplodes;
    Messenger::Broadcast(events::BombDrag);

    const Bounds& board = GameController::instance->GameBounds();
    // Pulls the limits in by the radius: a board from -5 to 5 and a radius of 1.5 let the centre
    // go from -3.5 to 3.5.
    minX = board.min.x + radius;
    maxX = board.max.x - radius;
    minY = board.min.y + radius;
    maxY = board.max.y - radius;
}

void DraggableBomb::OnBombMoved(const Vec3& point) {
    // Set even while dragging is disabled, so that a finger that has moved does not set the bomb
    // off on release.
    drag = true;
    if (enableDrag) MoveToPos(point);
}

void DraggableBomb::OnTap(const Vec3& point) {
    // A touch that began on the bomb itself must not shift it, as it may be about to set it off.
    if (!mouseDown && !exploding && enableDrag) MoveToPos(point);
}

// The release is reported in this same frame, and must still see that it ends a drag.
void DraggableBomb::OnFingerUp() {
    After(0, [this] { drag = mouseDown = false; });
}

void DraggableBomb::OnPress() {
    // A dialog or one of its buttons may lie over it.
    const Ref<InputDispatcher> dispatcher = InputDispatcher::Current();
    mouseDown = TouchIsTheBoards() && (!dispatcher || !dispatcher->Selected());
    timeStamp = Time::PreciseReal();
}

void DraggableBomb::OnReleaseOver() {
    const bool tapped =
        std::exchange(mouseDown, false) && !drag && TouchIsTheBoards() && Time::PreciseReal() - timeStamp < LONGEST_TAP;
    // `exploding` is exchanged last, so a rejected release leaves it unset, while a second tap
    // finds it set and stops here.
    if (!tapped || !enableExplode || std::exchange(exploding, true)) return;
    ExplodeDelayed(0);
    Messenger::Broadcast(events::BombDragFinished);
}

void DraggableBomb::MoveToPos(const Vec3& point) {
    MoveBombOnDemand(glm::clamp(point, {minX, minY, 0}, {maxX, maxY, 0}));
}

void DraggableBomb::MoveBombOnDemand(const Vec3& point) {
    Object()->SetPosition2D(point);
    if (maskedBackground) maskedBackground->SetMaskPosition(Object()->Position(), true);
}

}  // namespace glint
