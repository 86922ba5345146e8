/*
 * A cover lies over a hole in one of two forms, chosen by `showFlurrikCovers`: a flat sheet with a
 * sprite for each hit, or an ice cube with a creature in it. Hits count upwards until the cover is
 * spent; `Die` then breaks it, opens the water's collider and announces the uncovered hole. Most
 * steps branch on the form, and each form must be redrawn once a hit. Undo closes the water and
 * rebuilds whichever form is in use.
 */
#include "elements/holes/hole_cover.h"

#include "core/bus/messenger.h"
#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "elements/creatures/flurrik_hole.h"
#include "elements/events.h"
#include "elements/undo/caretaker.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/growing_ball.h"

namespace glint {

namespace {

// Contacts no further apart than this count as a single hit.
constexpr float MIN_TIME_BETWEEN_HITS = 0.1f;
/// A ball this fast rocks the cube harder.
constexpr float HARD_HIT_SPEED = 8;
const Vec2 SHEET_SIZE{2.24f, 0.28f}, SHEET_OFFSET{0, -0.09f};

// Adds to the usual state the place of `child`, which `MendCube` needs on undo.
struct HoleCoverMemento : MortalObjectMemento {
    Vec3 cubePosition;
};

}  // namespace

void HoleCover::Describe(TypeBuilder<HoleCover>& type) {
    type.Extends<MortalObject>()
        .Field("showFlurrikCovers", &HoleCover::showFlurrikCovers)
        .Field("maxHits", &HoleCover::maxHits)
        .Field("waterCollider", &HoleCover::waterCollider)
        .Field("ballDieParticles", &HoleCover::ballDieParticles)
        .Required("child", &HoleCover::child)
        .Field("spriteForEachHit", &HoleCover::spriteForEachHit)
        .Field("holeUncoveredParticles", &HoleCover::holeUncoveredParticles)
        .Field("startDelay", &HoleCover::startDelay)
        .Required("showParticlesFlurriks", &HoleCover::showParticlesFlurriks)
        .Required("splashParticlesFlurriks", &HoleCover::splashParticlesFlurriks)
        .Required("holeUncoveredParticlesFlurriks", &HoleCover::holeUncoveredParticlesFlurriks)
        .Field("runCurve", &HoleCover::runCurve)
        .Field("scaleCurve", &HoleCover::scaleCurve)
        .Required("iceCube", &HoleCover::iceCube)
        .Required("iceCubeBroken", &HoleCover::iceCubeBroken)
        .Required("flurrik", &HoleCover::flurrik);
}

// The resting offset, scale and position are read here, before the cover's animation or a hit can
// change them.
void HoleCover::OnCreate() {
    _animator = Get<Animator>();
    _wholeColliderOffset = Get<BoxCollider>()->Offset();
    _cubeScale = iceCube->LocalScale();
    _trappedPosition = flurrik->Object()->LocalPosition();
    MortalObject::OnCreate();
}

void HoleCover::OnStart() {
    MortalObject::OnStart();
    canBeCovered = false;
    SetWaterOpen(false);
    // Start of the quiet spell that `PlayBreakSound` keeps.
    _startTime = Time::Now();
    if (showFlurrikCovers) {
        ShowAnimation();
    } else {
        // Only the sheet gets this low, wide box; the cube keeps the size its collider came with.
        Get<BoxCollider>()->SetSize(SHEET_SIZE);
        Get<BoxCollider>()->SetOffset(SHEET_OFFSET);
    }
}

// Turns a resistance into hits already taken, while the limit itself stays at `maxHits`. With
// `maxHits` 3, a value of 4 starts the count at 0, a whole cover, and a value of 2 starts it at 2.
void HoleCover::SetHitsResistance(int value) {
    _hitsResistance = maxHits;
    _hits = maxHits - value + 1;
    UpdateSprite(false, false);
}

void HoleCover::Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int) {
    if (Time::Now() - lastHitTime <= MIN_TIME_BETWEEN_HITS) return;
    lastHitTime = Time::Now();
    if (IsSpent()) return;

    // A fireball fills the count in one go, so the cover breaks whatever it had left.
    _hits = ball.As<Fireball>() ? _hitsResistance : _hits + 1;
    // Sent after counting, so listeners see the new count, and before the ball is changed or
    // killed below.
    Messenger::Broadcast(events::ObjectHit, this, ball);
    // Hits can come without a ball, and one from a bomb's area must not harm the ball.
    if (ball && !illuminatedByBomb) CollisionEffect(ball, contactPoint);

    if (IsSpent()) {
        _hitSent = true;
        Die(0);
    } else {
        // Redraws the cube here because `GetHit` redraws only the sheet. The speed of impact
        // decides how hard the cube rocks.
        if (showFlurrikCovers) UpdateSprite(true, glm::length(incomingVelocity) >= HARD_HIT_SPEED);
        GetHit();
    }
    if (showFlurrikCovers) {
        // Stopped first so that a burst still running starts afresh with this hit.
        holeUncoveredParticlesFlurriks->Stop();
        holeUncoveredParticlesFlurriks->Play();
    }
}

// What the ice does to the ball: a fireball goes unharmed, a grown ball pays with its size and
// becomes a normal one, and any other dies.
void HoleCover::CollisionEffect(Ref<Ball> ball, Vec2) {
    if (ball.As<Fireball>()) return;
    if (ball.As<GrowingBall>()) {
        ball->ConvertBall(BallType::NORMAL);
    } else {
        ball->Die(ballDieParticles);
    }
}

void HoleCover::GetHit() {
    if (!showFlurrikCovers) UpdateSprite(false, false);
    Messenger::Broadcast(events::HoleHit);
}

void HoleCover::Die(float) {
    _idleScape_c.Stop();
    // A cover already gone must not break or be announced a second time. The idle routine is
    // stopped before this check in either case.
    if (!IsAlive()) return;
    EmptyAreas();
    if (showFlurrikCovers) {
        ShatterCube();
    } else {
        if (deathParticles) Instantiate(deathParticles, Object()->Position());
        SetSheetStanding(false);
    }
    PlayBreakSound();
    SetWaterOpen(true);
    _deathInvoked = false;
    Messenger::Broadcast(events::HoleUncovered, this);
}

// For the cube, 0 hits shows it whole and 1 up to `maxHits` - 1 show it cracked. At `maxHits`
// nothing is drawn here, as `Die` shatters it. The sheet also sounds from here, while the cube's
// cracking is left to `CrackCube`.
void HoleCover::UpdateSprite(bool playCoverBreak, bool hardCoverBreak) {
    if (!showFlurrikCovers) {
        UpdateSheet();
        PlayBreakSound();
    } else if (_hits == 0) {
        ShowCube();
    } else if (_hits > 0 && _hits < maxHits) {
        CrackCube(playCoverBreak, hardCoverBreak);
    }
}

void HoleCover::UpdateSheet() {
    InitializeRenderers();
    // With two sprites, counts 0 and 1 have a picture; at 2 there is none left and the sheet is
    // put away.
    const bool standing = _hits >= 0 && _hits < std::ssize(spriteForEachHit);
    _spriteRenderer->SetEnabled(true);
    _spriteRenderer->sprite = standing ? spriteForEachHit[_hits] : nullptr;
    SetSheetStanding(standing);
}

void HoleCover::SetSheetStanding(bool standing) {
    // This switches off the cover's own object, not just its picture; the particles of the open
    // hole show in its stead.
    Object()->SetActive(standing);
    if (holeUncoveredParticles) holeUncoveredParticles->SetActive(!standing);
}

void HoleCover::SetWaterOpen(bool open) const {
    if (waterCollider) waterCollider->SetActive(open);
}

void HoleCover::PlayBreakSound() const {
    // Setting the resistance as a level begins goes through `UpdateSprite` too, and this keeps a
    // sheet from creaking then.
    if (Time::Now() - _startTime < TIME_TO_START_PLAYING_SOUNDS) return;
    Board::PlaySound(IsSpent() ? &GameSounds::holeCoverCreak : &GameSounds::holeCover);
}

void HoleCover::OnSaveToMemento(Ref<Caretaker> caretaker) {
    // A spent cover leaves no memento, so undo brings a cover back only from a state in which it
    // still stood.
    if (!IsWorthSaving() || IsSpent()) return;
    auto& memento = caretaker->AddMemento<HoleCoverMemento>(this);
    SaveState(memento);
    memento.cubePosition = child->LocalPosition();
}

bool HoleCover::HasChangedSince(const Memento& memento) const {
    return _hits != static_cast<const HoleCoverMemento&>(memento).hits;
}

void HoleCover::RestoreFromMemento(const Memento& memento) {
    // Comes first because `UpdateSheet` draws from the restored count. That is called directly,
    // not through `UpdateSprite`, so an undo makes no breaking sound.
    MortalObject::RestoreFromMemento(memento);
    SetWaterOpen(false);
    if (showFlurrikCovers) {
        MendCube(static_cast<const HoleCoverMemento&>(memento).cubePosition);
    } else {
        UpdateSheet();
    }
}

GLINT_COMPONENT(HoleCover);

}  // namespace glint
