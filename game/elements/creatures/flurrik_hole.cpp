/*
 * Plays the trapped creature's show: idling in the ice, struggling, leaping to the bank and
 * hopping there, or celebrating a win. `Jump` starts `Escape`, and `_jumping` covers the leap,
 * during which `GameWon` merely notes the win for `Escape` to read at its end. `Trap` stops all of
 * this and puts the creature back.
 */
#include "elements/creatures/flurrik_hole.h"

#include "core/bus/messenger.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"
#include "play/events.h"

namespace glint {

namespace {

constexpr int ESCAPES = 3;
constexpr float LEAP_HEIGHT = 2, BANK_DEPTH = -15;
/// A narrower screen shows more below the holes.
constexpr float WIDE_ASPECT = 16.f / 9, WIDE_BANK_HEIGHT = -0.63f;
constexpr float NARROW_ASPECT = 1.6f, NARROW_BANK_HEIGHT = -0.95f;

}  // namespace

void FlurrikHole::Describe(TypeBuilder<FlurrikHole>& type) {
    type.Extends<Flurrik>().Field("raft", &FlurrikHole::raft);
}

// Leaves out the base class's start, so it neither watches balls nor cheers when others are
// knocked.
void FlurrikHole::OnStart() { Messenger::AddListener(events::GameWon, this, &FlurrikHole::GameWon); }

void FlurrikHole::Show(float) {
    animator->Play("Jump_In");
    if (showParticles) showParticles->Play();
}

void FlurrikHole::IceIdle(float delay) {
    if (delay != 0) {
        // Comes back with 0, which takes the immediate path below.
        After(delay, [this] { IceIdle(0); });
        return;
    }
    // `IceIdleAndStop` may have switched the animator off.
    animator->SetEnabled(true);
    animator->SetTrigger("IceIdle");
}

void FlurrikHole::IceIdleAndStop(float delay) {
    IceIdle(0);
    After(delay, [this] { animator->SetEnabled(false); });
}

void FlurrikHole::IceCaught() {
    // A trigger still pending could pull the animator out of the struggle.
    animator->ResetTrigger("IceIdle");
    animator->Play("IceCaught");
}

void FlurrikHole::Trap(const Vec3& place) {
    StopAllRoutines();
    // The stopped `Escape` can no longer clear this, and `GameWon` would go on holding back.
    _jumping = false;
    SetColliderEnabled(true);
    Object()->SetLocalPosition(place);
    if (raft) raft->SetActive(false);
    IceIdle(0);
}

void FlurrikHole::Jump() {
    // An ice idle that is still to come would freeze it on the bank.
    StopAllRoutines();
    _jumping = true;
    Object()->SetLocalRotation({});
    animator->ResetTrigger("IceIdle");
    animator->Play("IceJump" + std::to_string(Random::Cosmetic().Range(1, ESCAPES + 1)));
    StartRoutine(Escape());
}

Routine FlurrikHole::Escape() {
    SetColliderEnabled(false);
    const Vec3 trapped = Object()->LocalPosition();
    // An aspect of 16:9 gives -0.63 and one of 1.6 gives -0.95; halfway between, about 1.69, gives
    // -0.79.
    const float height =
        Lerp(WIDE_BANK_HEIGHT, NARROW_BANK_HEIGHT, InverseLerp(WIDE_ASPECT, NARROW_ASPECT, ScreenAspect()));
    // Starts from x 0 whatever the trapped x was, and passes its own scale so that its size stays
    // the same.
    co_await Leap({0, trapped.y, trapped.z}, {0, height, BANK_DEPTH}, LEAP_HEIGHT, Object()->LocalScale());
    if (raft) raft->SetActive(true);
    if (_gameWon) {
        animator->Play("IdleFloor");
    } else {
        _randomIdle_c = StartRoutine(HopNowAndThen());
    }
    _jumping = false;
}

Routine FlurrikHole::HopNowAndThen() {
    for (;; co_await NextFrame()) {
        if (IsIn("Idle")) continue;
        // Lets the current state play out, then waits 4 seconds more before the next hop.
        co_await Seconds(animator->CurrentState().length + TIME_BETWEEN_HOPS);
        animator->CrossFadeSeconds(RandomHop(), FADE);
    }
}

Routine FlurrikHole::JumpAndStopAnimation() {
    Object()->SetLocalEuler({352, 8.8f, 0});
    co_await Leap({0, 0, -10}, {1.42f, 1.63f, -10}, LEAP_HEIGHT, Vec3(3.5f));
}

void FlurrikHole::GameWon() {
    _gameWon = true;
    if (_jumping) return;
    // Otherwise the idle hops and the winning ones would both drive the animator.
    _randomIdle_c.Stop();
    StartRoutine(IdleWon());
}

GLINT_COMPONENT(FlurrikHole);

}  // namespace glint
