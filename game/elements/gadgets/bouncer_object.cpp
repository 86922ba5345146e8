/*
 * Replaces a ball's velocity with one along the surface normal, and answers a hit with an
 * animation and a note. The notes climb through GameSounds::bouncer as hits follow one another,
 * stay on the last, and start over after a silence. Note, volume and times are kept per bumper,
 * while the default speed is shared.
 */
#include "elements/gadgets/bouncer_object.h"

#include "core/sound/sound_manager.h"
#include "elements/board.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"
#include "flight/balls/ball.h"

namespace glint {

namespace {

constexpr float GUMMY_FACTOR = 2;
/// The top note is loud at first; if the drumming goes on it dies away.
constexpr float TOP_NOTE_VOLUME = 2.1f, TOP_NOTE_HOLD_TIME = 2, TOP_NOTE_FADE_TIME = 2;
/// A gap this long makes the top note loud again.
constexpr float TOP_NOTE_RECOVERY_TIME = 0.5f;

}  // namespace

// World holds the value, so writing through the reference changes the speed of all bumpers that do
// not set customSpeed.
float& BouncerObject::bounceSpeed() {
    struct Tuning {
        float speed = 12;
    };
    return World::Service<Tuning>().speed;
}

void BouncerObject::Describe(TypeBuilder<BouncerObject>& type) {
    type.Extends<UnbreakableObject>()
        .Field("timeToResetBounceSound", &BouncerObject::timeToResetBounceSound)
        .Field("customSpeed", &BouncerObject::customSpeed)
        .Field("customBounceSpeed", &BouncerObject::customBounceSpeed)
        .Required("animator", &BouncerObject::animator);
}

void BouncerObject::OnCreate() { lastBouncerTime = maxIndexBouncerTime = Time::PreciseReal(); }

std::optional<Vec2> BouncerObject::BounceVelocityModifier(Ref<Ball> ball, Vec2 collisionNormal, Vec2, Vec2,
                                                          Ref<CollisionableObject>, bool& recalculatePrediction) {
    recalculatePrediction = true;
    const float speed = customSpeed ? customBounceSpeed : bounceSpeed();
    // The incoming speed plays no part. At the default 12 a gummy ball leaves at 24.
    return collisionNormal * speed * (ball && ball->type == BallType::GUMMY ? GUMMY_FACTOR : 1);
}

void BouncerObject::GetHit() {
    // Starts the clip from its beginning, even if an earlier hit is still playing it.
    animator->Play("Bounce", 0, 0);
    PlayBouncerSound();
}

void BouncerObject::PlayBouncerSound() {
    const Ref<GameSounds> sounds = Board::Sounds();
    if (!sounds || sounds->bouncer.empty()) return;
    const int topNote = static_cast<int>(sounds->bouncer.size()) - 1;
    const double now = Time::PreciseReal();
    const double silence = now - std::exchange(lastBouncerTime, now);
    // With the default 1.5 seconds, the run restarts after more than 1.5 seconds on the top note,
    // or more than 3 below it.
    if (silence > timeToResetBounceSound * (bouncerIndex == topNote ? 1 : 2)) ResetBouncerPitch();

    const bool atTop = bouncerIndex == topNote;
    const auto timeAtTop = static_cast<float>(now - maxIndexBouncerTime);
    // On the top note the volume is 2.1 for two seconds, 1.1 after three, and 0.1 from the fourth
    // on.
    volumeScale = atTop ? TOP_NOTE_VOLUME - std::clamp(timeAtTop - TOP_NOTE_HOLD_TIME, 0.f, TOP_NOTE_FADE_TIME) : 1;
    SoundManager::Instance()->PlayOneShot(sounds->bouncer[bouncerIndex], volumeScale);

    // The index stops at the last note, which keeps it inside the list.
    if (!atTop) ++bouncerIndex;
    // The top note's clock starts when the note before it is played. At the top, a long enough gap
    // restarts the clock after this note has sounded, so the change is heard from the next hit.
    if (atTop ? silence > TOP_NOTE_RECOVERY_TIME : bouncerIndex == topNote) maxIndexBouncerTime = now;
}

GLINT_COMPONENT(BouncerObject);

}  // namespace glint
