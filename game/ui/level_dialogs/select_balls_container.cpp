/*
 * Turns quick swipes into a position from 0 to 2 and slides three pictures along five fixed
 * places. OnStart measures the places; after that a press notes the time, a swipe soon enough
 * calls SetPosition, and a change of position starts Turn. Turn announces the change and moves the
 * three pictures side by side, with the animating flag refusing further turns until they have
 * arrived.
 */
#include "ui/level_dialogs/select_balls_container.h"

#include "core/bus/messenger.h"
#include "engine/animation/tween.h"
#include "engine/input/gestures.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "ui/events.h"

namespace glint {

constexpr int MIDDLE_PLACE = 2, LAST_POSITION = 2;
/// As shares of the carousel's width.
constexpr float INNER_GAP = 0.3442f, OUTER_GAP = 1 / 3.f;
constexpr float MIDDLE_SCALE = 1.8f, SIDE_ALPHA = 0.5f;
constexpr float TURN_SECONDS = 0.25f;

void SelectBallsContainer::Describe(TypeBuilder<SelectBallsContainer>& type) {
    using Self = SelectBallsContainer;
    type.Required("ball1", &Self::ball1)
        .Required("ball3", &Self::ball3)
        .Required("ball5", &Self::ball5)
        .Field("Interactable", &Self::Interactable)
        .Field("maxtime", &Self::maxtime)
        .Method("SetPosition", &Self::SetPosition);
}
GLINT_COMPONENT(SelectBallsContainer);

void SelectBallsContainer::OnStart() {
    // Read once, before the places are laid out from it, because ball3 leaves the middle as soon
    // as the carousel turns.
    _middle = ball3->LocalPosition();
    LayOutPlaces();
    Messenger::Broadcast(events::MoreBallsChanged);
    Gestures::Get().swiped.Connect(this, &SelectBallsContainer::OnSwipe);
}

void SelectBallsContainer::LayOutPlaces() {
    _width = Get<Widget>()->Width();
    Vec3 left = ball1->LocalPosition(), right = ball5->LocalPosition();
    left.x = _middle.x - INNER_GAP * _width;
    right.x = _middle.x + INNER_GAP * _width;
    const Vec3 beyond(OUTER_GAP * _width, 0, 0);
    // With a width of 1000 and the middle at 0, the places lie at about -678, -344, 0, 344 and
    // 678.
    _places = {left - beyond, left, _middle, right, right + beyond};
}

void SelectBallsContainer::OnPointerDown(const PointerEvent&) { beganTime = Time::Real(); }

void SelectBallsContainer::OnSwipe(const Gesture& swipe) {
    // Time is in seconds and maxtime in milliseconds. Before the first press beganTime is minus
    // infinity, so the elapsed time is infinite and the swipe is refused.
    if ((Time::Real() - beganTime) * 1000 > maxtime) return;
    if (swipe.direction == SwipeDirection::Right) SetPosition(currentPosition + 1);
    if (swipe.direction == SwipeDirection::Left) SetPosition(currentPosition - 1);
}

void SelectBallsContainer::SetPosition(int position) {
    if (!Interactable || animating || position < 0 || position > LAST_POSITION) return;
    // Asking for the present position starts nothing, so no message is broadcast for it either.
    if (std::exchange(currentPosition, position) != position) StartRoutine(Turn());
}

void SelectBallsContainer::Reset() {
    Interactable = true;
    SetPosition(1);
}

Routine SelectBallsContainer::Turn() {
    animating = true;
    Messenger::Broadcast(events::MoreBallsChanged);
    if (Get<Widget>()->Width() != _width) LayOutPlaces();
    // The place is the position plus the picture's own offset: at position 0 they go to places 0,
    // 1 and 2, which puts ball5 in the middle. All three take equally long, so awaiting the last
    // is enough.
    StartRoutine(MoveBall(ball1, currentPosition));
    StartRoutine(MoveBall(ball3, currentPosition + 1));
    co_await MoveBall(ball5, currentPosition + 2);
    animating = false;
}

Routine SelectBallsContainer::MoveBall(Ref<SceneObject> ball, int place) {
    const bool chosen = place == MIDDLE_PLACE;
    // Only the middle place and its two neighbours fade a picture; one sent to an outermost place
    // keeps the alpha it had.
    const Ref<Image> image = std::abs(place - MIDDLE_PLACE) <= 1 ? ball->Get<Image>() : nullptr;
    co_await Tween(TURN_SECONDS, [&](float t) {
        // Starts from where the ball is now, not from where it set out, so each step closes the
        // share t of the remaining gap. The motion therefore runs ahead of a linear one and slows
        // towards the end.
        ball->SetLocalPosition(Lerp(ball->LocalPosition(), _places[place], t));
        ball->SetLocalScale(Lerp(ball->LocalScale().x, chosen ? MIDDLE_SCALE : 1, t));
        if (image) image->SetAlpha(Lerp(image->color.a, chosen ? 1 : SIDE_ALPHA, t));
    });
}

}  // namespace glint
