/*
 * Keeps a creature seated on its tile, carries it from tile to tile, and knocks it off when a ball
 * touches it or the tile is hit. Both ways lead to `Knock`, which sets `dead` and starts the fall.
 * Together `dead` and `_jumping` decide who moves the object: `OnFrame` pins it to the tile while
 * both are false, and otherwise the routines place it. Undo saves place, scale and state, and
 * `ReturnToTile` reverses what the knock changed.
 */
#include "elements/creatures/flurrik.h"

#include "core/bus/messenger.h"
#include "elements/events.h"
#include "elements/undo/caretaker.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/curves/bezier_curve.h"
#include "play/events.h"

namespace glint {

namespace {

const Vec3 SEAT{0, 0.13f, 0};
constexpr float CROUCH_TIME = 0.3f, JUMP_TIME = 1, LANDING_PROGRESS = 0.9f;
constexpr float LEAP_TIME = 0.6f;
constexpr float POP_TIME = 0.3f, POP_START_SCALE = 1.6f, POP_END_SCALE = 2;

}  // namespace

void Flurrik::Describe(TypeBuilder<Flurrik>& type) {
    type.Extends<MortalObject>()
        .Field("runCurve", &Flurrik::runCurve)
        .Field("jumpCurve", &Flurrik::jumpCurve)
        .Field("showParticles", &Flurrik::showParticles)
        .Field("hitParticles", &Flurrik::hitParticles)
        .Field("_hitAnimTime", &Flurrik::_hitAnimTime)
        .Field("_fallAnimTime", &Flurrik::_fallAnimTime)
        .Field("radius", &Flurrik::radius);
}

void Flurrik::SetLayerRecursively(Ref<SceneObject> object, int layer) {
    object->SetLayer(layer);
    for (const Ref<SceneObject>& child : object->Children()) SetLayerRecursively(child, layer);
}

void Flurrik::OnCreate() {
    MortalObject::OnCreate();
    animator = Object()->GetInChildren<Animator>();
}

void Flurrik::OnStart() {
    MortalObject::OnStart();
    // Only to be told of the balls: `OnFrame` watches no areas.
    ActivateEffectCheck({});
    Messenger::AddListener(events::FlurrikDestroyed, this, &Flurrik::Happy);
    Messenger::AddListener(events::GameWon, this, &Flurrik::GameWon);
}

void Flurrik::OnFrame() {
    if (dead) return;
    // Iterates over a copy, so the loop stays valid even if a hit changes the list of balls.
    for (const Ref<Ball>& ball : std::vector(BallsAlive())) {
        if (ball && Touches(*ball)) Hit(ball, ball->Object()->Position2D(), ball->lastVelocity, 0);
    }
    // `dead` is tested again because a hit in the loop above may have set it; without the test the
    // creature would be put back on its tile as its fall begins.
    if (_tile && !dead && !_jumping) Object()->SetPosition(Perch());
}

bool Flurrik::Touches(const Ball& ball) const {
    // Only the creature's radius is scaled: at scale 2, a radius of 0.29 and a ball of 0.2 touch
    // at up to 0.78.
    const float reach = radius * Object()->LocalScale().x + ball.radius;
    return glm::distance(Object()->Position2D(), ball.Object()->Position2D()) <= reach;
}

bool Flurrik::IsIn(std::string_view state) const { return animator->CurrentState().name == state; }

void Flurrik::SetColliderEnabled(bool enabled) const {
    if (const Ref<BoxCollider> collider = Get<BoxCollider>()) collider->SetEnabled(enabled);
}

Vec3 Flurrik::Perch() const { return _tile->Object()->Position() + SEAT; }

void Flurrik::SetTile(Ref<MortalObject> newTile) {
    _tile = newTile;
    addedTile = true;
    // Removing before adding keeps a single subscription however often the tile changes. The
    // handler compares with the current `_tile`, so the old tile's hits stop counting at once.
    Messenger::RemoveListener(events::ObjectHit, this, &Flurrik::OnObjectHit);
    Messenger::AddListener(events::ObjectHit, this, &Flurrik::OnObjectHit);
}

void Flurrik::Show(Ref<MortalObject> newTile) {
    SetTile(newTile);
    Object()->SetPosition(Perch());
    Idle();
    if (showParticles) showParticles->Play();
}

void Flurrik::Idle() { animator->Play("Idle1_In"); }

void Flurrik::Fidget(std::string_view state) {
    if (IsIn("Idle1_Loop")) animator->CrossFade(state, FADE);
}

void Flurrik::JumpToTile(Ref<MortalObject> newTile) {
    // `_tile` is the new one from here on, so this flag must keep `OnFrame` from snapping the
    // creature there before the arc has played. A hit on the new tile can still knock it in
    // mid-jump.
    _jumping = true;
    SetTile(newTile);
    _tileJump.Stop();
    _tileJump = StartRoutine(_JumpToTile());
}

Routine Flurrik::_JumpToTile() {
    const bool rightwards = Object()->Position().x < Perch().x;
    animator->CrossFade(rightwards ? "JumpRight_In" : "JumpLeft_In", FADE);
    co_await Seconds(CROUCH_TIME);

    // A quarter of the distance, kept within 2 and 5: a distance of 12 gives 3, one of 4 gives 2,
    // and one of 40 gives 5.
    const float force = std::clamp(glm::distance(Object()->Position(), _tile->Object()->Position()) / 4, 2.f, 5.f);
    const BezierCurve arc = BezierCurve::GetParabola(Object()->Position(), Perch(), force, force);
    bool landing = false;
    co_await Tween(JUMP_TIME, [&](float t) {
        Object()->SetPosition2D(arc.GetPoint(jumpCurve.Evaluate(t)));
        // `landing` makes the animation start once, on the first step past 0.9 of the jump, and
        // not again on those that follow.
        if (t > LANDING_PROGRESS && !std::exchange(landing, true))
            animator->Play(rightwards ? "JumpRight_Out" : "JumpLeft_Out");
    });

    // The arc was fixed after the crouch, so the tile may have moved since; this puts the creature
    // where the tile is now.
    Object()->SetPosition(Perch());
    animator->CrossFade("Idle1_Loop", FADE);
    _jumping = false;
}

void Flurrik::Hit(Ref<Ball>, Vec2, Vec2, int) {
    if (dead || _jumping) return;
    if (const Ref<Collider> collider = Get<Collider>()) collider->SetTrigger(false);
    timeToDie = _hitAnimTime;
    Knock();
}

void Flurrik::OnObjectHit(Ref<CollisionableObject> tileHit, Ref<Ball>) {
    if (!dead && tileHit == _tile) Knock();
}

void Flurrik::Knock() {
    ++_hits;
    // Set first, so that a further touch or tile hit finds it dead and cannot knock it twice.
    dead = true;
    // A tile jump left running would fight `Fall` over the position. Once stopped, it cannot clear
    // `_jumping` itself, so that is done here.
    _tileJump.Stop();
    _jumping = false;
    StartRoutine(Fall());
    StartRoutine(
        Tween(POP_TIME, [this](float t) { Object()->SetLocalScale(Lerp(POP_START_SCALE, POP_END_SCALE, t)); }));
    Jump();
    Die(_fallAnimTime);
}

void Flurrik::Jump() {
    animator->Play("Jump_In");
    SetColliderEnabled(false);
    if (hitParticles) hitParticles->Play();
}

// Announces the death without destroying the object, which the floor routines still need.
void Flurrik::DelayedDeath() { Messenger::Broadcast(events::FlurrikDestroyed, this); }

void Flurrik::JumpAndStop() {
    Object()->SetLocalRotation({});
    animator->Play("Jump_In");
    StartRoutine(JumpAndStopAnimation());
}

Routine Flurrik::JumpAndStopAnimation() {
    Object()->SetLocalEuler({0, 24, 0});
    co_await Leap(Object()->LocalPosition(), {-3.19f, -1.15f, -22}, 1, Vec3(2.5f));
    animator->SetEnabled(false);
}

Routine Flurrik::Leap(Vec3 from, Vec3 to, float height, Vec3 scale) {
    const Vec3 startScale = Object()->LocalScale();
    // The captures by reference hold because this routine's frame lives on while it awaits the
    // tween.
    co_await Tween(LEAP_TIME, [&](float t) {
        Object()->SetLocalPosition(Lerp(from, to, t) + Vec3(0, height * runCurve.Evaluate(t), 0));
        Object()->SetLocalScale(Lerp(startScale, scale, t));
    });
    // Drops whatever height the curve still adds at the end of the tween.
    Object()->SetLocalPosition(to);
}

void Flurrik::OnSaveToMemento(Ref<Caretaker> caretaker) {
    auto& memento = caretaker->AddMemento<FlurrikMemento>(this);
    SaveState(memento);
    memento.active = Object()->IsSelfActive();
    memento.position = Object()->Position();
    memento.scale = Object()->LocalScale();
    memento.dead = dead;
}

bool Flurrik::HasChangedSince(const Memento& memento) const {
    const auto& saved = static_cast<const FlurrikMemento&>(memento);
    // Position and scale are left out, so being carried along by a tile does not count as a
    // change.
    return dead != saved.dead || Object()->IsSelfActive() != saved.active;
}

void Flurrik::RestoreFromMemento(const Memento& memento) {
    const auto& saved = static_cast<const FlurrikMemento&>(memento);
    MortalObject::RestoreFromMemento(memento);
    // A run along the floor tests this flag every frame and ends once it is false.
    startExitAnimation = false;
    dead = saved.dead;
    Object()->SetPosition(saved.position);
    Object()->SetActive(saved.active);
    if (!dead) ReturnToTile(saved.scale);
}

void Flurrik::ReturnToTile(const Vec3& scale) {
    // Must come before the scale is set, or a pop still under way would overwrite it; the fall
    // would likewise move the creature off again.
    StopAllRoutines();
    _jumping = _inRight = _celebrating = false;
    Object()->SetLocalScale(scale);
    // Undoes the solid collider left by `Hit`, as the next line undoes the disabling in `Jump`.
    if (const Ref<Collider> collider = Get<Collider>()) collider->SetTrigger(true);
    SetColliderEnabled(true);
    Idle();
}

GLINT_COMPONENT(Flurrik);

}  // namespace glint
