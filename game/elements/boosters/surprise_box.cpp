/*
 * Trades a swallowed plain ball for a later gift. While open, the box takes a plain ball and
 * closes, or throws a special one back out. While closed, it counts the balls that fall into holes
 * up to turnsToOpen, then opens and looks for a ball that can receive a gift through
 * TileToBooster. SetOpen keeps the flag, the lid and the colour in step, which is why undo
 * restores through it too.
 */
#include "elements/boosters/surprise_box.h"

#include "core/bus/messenger.h"
#include "core/sound/sound_manager.h"
#include "elements/board.h"
#include "elements/undo/caretaker.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/booster_ball.h"
#include "flight/events.h"
#include "play/tricks/tile_to_booster.h"

namespace glint {
namespace {

using enum BallType;

constexpr Color OPEN_COLOR = Color::White(), CLOSED_COLOR{1, 0, 0, 1};
constexpr float THROW_HEIGHT = 1, LEAST_THROW_TILT = 15, MOST_THROW_TILT = 25, SLOWEST_THROW = 7, FASTEST_THROW = 9;
constexpr BallType GIFTS[] = {GROWING, FIRE, DOUBLE_BALL, SCORE_MULTIPLIER};
constexpr float GIFT_SECONDS = 1, TRAIL_AFTERGLOW = 0.5f, FAREWELL_SECONDS = 1.5f;

bool IsPlain(Ref<Ball> ball) {
    const BallType type = ball->type;
    return !ball.As<BoosterBall>() && type != FIRE && type != GROWING && type != GROWING_FIRE && type != GROWING_SCORE;
}

Routine FlyGift(Ref<SceneObject> trail, Ref<TileToBooster> converter, Ref<Ball> candidate, BallType kind) {
    const Vec3 target = candidate->Object()->Position();
    // Each step covers the fraction t of the distance still left, not of the whole: from 10 away,
    // t = 0.1 leaves 9 and then t = 0.2 leaves 7.2. So the trail starts gently, yet is on the
    // target at t = 1.
    const auto closeIn = [trail, target](float t) { trail->SetPosition(Lerp(trail->Position(), target, t)); };
    co_await Tween(GIFT_SECONDS, closeIn);
    Destroy(trail, TRAIL_AFTERGLOW);
    converter->Deliver(candidate, kind);
}

}  // namespace

void SurpriseBox::Describe(TypeBuilder<SurpriseBox>& type) {
    using Self = SurpriseBox;
    // SelfDestroy is registered because GiveGift schedules it by that name, so the two strings
    // must match.
    type.Extends<UnbreakableObject>()
        .Field("maxUses", &Self::maxUses)
        .Field("turnsToOpen", &Self::turnsToOpen)
        .Field("empty", &Self::empty)
        .Required("animator", &Self::animator)
        .Required("stateSprite", &Self::stateSprite)
        .Required("lid", &Self::lid)
        .Required("doubleBallTrail", &Self::doubleBallTrail)
        .Field("fireBallTrail", &Self::fireBallTrail)
        .Field("growingBallTrail", &Self::growingBallTrail)
        .Field("scoreBallTrail", &Self::scoreBallTrail)
        .Method("SelfDestroy", &Self::SelfDestroy);
}
GLINT_COMPONENT(SurpriseBox);

void SurpriseBox::OnStart() {
    UnbreakableObject::OnStart();
    tileToBoosterManager = Scenes::FindFirst<TileToBooster>();
    Messenger::AddListener(events::BallInTheHole, this, [this](Ref<Hole>, Ref<Ball>) { OnBallInTheHole(); });
    if (!empty) SetOpen(false);
}

void SurpriseBox::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Ball> ball = other->Get<Ball>();
    if (!empty || !ball || ball->HasEnded()) return;
    if (!IsPlain(ball)) return ThrowOut(*ball);
    // Closed before the ball dies, so that a further trigger meanwhile is turned away.
    SetOpen(false);
    ball->Die(Template());
    Jolt();
}

void SurpriseBox::ThrowOut(Ball& ball) const {
    // The throw leans to either side: side -1 and a draw of 20 give a tilt of -20 from straight
    // up.
    const float side = Random::Value() > 0.5f ? -1 : 1;
    const float tilt = side * Random::Range(LEAST_THROW_TILT, MOST_THROW_TILT);
    ball.SetPosition(Object()->Position2D() + Vec2(0, THROW_HEIGHT));
    ball.SetVelocity(Rotated({0, 1}, tilt) * Random::Range(SLOWEST_THROW, FASTEST_THROW));
}

void SurpriseBox::OnBallInTheHole() {
    // The order matters, as the count rises only while the box is closed and alive. With
    // turnsToOpen at 2, the first ball makes 1 and the second opens it.
    if (empty || !IsAlive() || ++_counter < turnsToOpen) return;
    _counter = 0;
    SetOpen(true);
    Jolt();
    GiveGift();
}

void SurpriseBox::SetOpen(bool open) {
    empty = open;
    lid->SetActive(!open);
    stateSprite->color = open ? OPEN_COLOR : CLOSED_COLOR;
}

void SurpriseBox::Jolt() const {
    animator->Play("Bounce", 0, 0);
    const Ref<GameSounds> sounds = Board::Sounds();
    if (sounds && !sounds->bouncer.empty()) SoundManager::Instance()->PlayOneShot(sounds->bouncer.front());
}

void SurpriseBox::GiveGift() {
    // Drawn before the search, so each opening takes one draw even when no ball can receive the
    // gift.
    const BallType kind = Random::Gameplay().Pick(GIFTS);
    const Ref<Ball> candidate = tileToBoosterManager ? tileToBoosterManager->FindBoosterCandidate() : nullptr;
    // Such an opening gives nothing and does not count towards maxUses.
    if (!candidate) return;
    // With maxUses at 2 the second gift starts the farewell, whose 1.5 seconds outlast the gift's
    // flight of 1.
    if (++_uses >= maxUses && maxUses != 0) Schedule("SelfDestroy", FAREWELL_SECONDS);
    // The cannon stays locked until the gift arrives, so its flight must not end with the box.
    tileToBoosterManager->StartRoutine(
        FlyGift(Instantiate(doubleBallTrail, Object()->Position()), tileToBoosterManager, candidate, kind));
}

void SurpriseBox::OnSaveToMemento(Ref<Caretaker> caretaker) {
    if (!IsAlive()) return;
    auto& memento = caretaker->AddMemento<SurpriseBoxMemento>(this);
    memento.empty = empty;
    memento._counter = _counter;
}

void SurpriseBox::RestoreFromMemento(const Memento& memento) {
    const auto& saved = static_cast<const SurpriseBoxMemento&>(memento);
    SetOpen(saved.empty);
    _counter = saved._counter;
}

bool SurpriseBox::HasChangedSince(const Memento& memento) const {
    const auto& saved = static_cast<const SurpriseBoxMemento&>(memento);
    // A box that is no longer alive reports no change.
    return IsAlive() && (saved.empty != empty || saved._counter != _counter);
}

}  // namespace glint
