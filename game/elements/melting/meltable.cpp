/*
 * Melting here is a timed wait that ends in a stored completion. Melt starts FadeTo with Melted as
 * that completion, and StopMelt starts it with Cool. Whichever comes first, the end of the fade or
 * an early disable, goes through Complete, which takes the completion out of onDisableCallback and
 * so runs it once. Melted then costs a sturdy element one hit and cools it, or shows the effects
 * and removes the element. Undo discards the pending completion instead of running it.
 */
#include "elements/melting/meltable.h"

#include "core/sound/game_sounds.h"
#include "elements/base/mortal_object.h"
#include "elements/base/sprite_mesh_renderer.h"
#include "elements/board.h"
#include "elements/covers/cover.h"
#include "elements/effects/contact_effects.h"
#include "elements/effects/respawn_sprite.h"
#include "elements/melting/flame_drop.h"
#include "elements/undo/caretaker.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

constexpr float MELT_PARTICLES_SPREAD = 2.7f;

}  // namespace

void Meltable::Describe(TypeBuilder<Meltable>& type) {
    type.Field("maxMeltPower", &Meltable::maxMeltPower)
        .Field("meltTime", &Meltable::meltTime)
        .Field("meltParticles", &Meltable::meltParticles)
        .Field("spreadingFireParticles", &Meltable::spreadingFireParticles);
}

void Meltable::OnCreate() { _collisionableObject = Get<CollisionableObject>(); }

// An element that is already switched off adds no memento.
void Meltable::OnSaveToMemento(Ref<Caretaker> caretaker) {
    if (Object()->IsSelfActive()) caretaker->AddMemento(this);
}

void Meltable::Melted() {
    CollisionableObject& element = *_collisionableObject;
    const Ref<MortalObject> mortal = _collisionableObject.As<MortalObject>();
    // With 3 lives and 1 hit taken, 2 are left, so the element loses one and cools down. With 2
    // hits taken, 1 is left, and it goes on to be finished below.
    if (mortal && mortal->GetLives() - mortal->GetCurrentHits() >= 2) {
        element.HitWithoutBall();
        return StopMelt();
    }

    ShowMeltEffects();
    if (_meltedByBall && spreadingFireParticles) {
        Board::Spawn(spreadingFireParticles, Object()->Position())->Get<FlameDrop>()->toIgnore = Object();
    }
    element.HitWithoutBall();
    if (element.IsCovered()) element.cover->GetHit(nullptr, {});
    if (mortal && mortal->DiesWhenMelted()) {
        mortal->Die(0);
    } else {
        StartRoutine(VanishNextFrame());
    }
}

void Meltable::ShowMeltEffects() const {
    Board::PlayRandomSound(&GameSounds::fireMeltsBlock);
    if (Board::Quality() >= QualityLevel::LOW) {
        ShowShapedEffect(meltParticles, *_collisionableObject, MELT_PARTICLES_SPREAD);
    }
}

// The picture may sit on another object than this component; without a renderer the object itself
// stands in for it. Until undo calls Cool, isBurning stays true, so a second Melt during the frame
// of waiting is refused.
Routine Meltable::VanishNextFrame() {
    co_await NextFrame();
    const Ref<Renderer> renderer = _collisionableObject->renderer();
    const Ref<SceneObject> picture = renderer ? renderer->Object() : Object();
    // A jointed element lies below its picture, and only its own switch tells undo that it is gone.
    if (Object()->IsWithin(*picture)) Object()->SetActive(false);
    picture->SetActive(false);
}

void SpriteMeltable::Describe(TypeBuilder<SpriteMeltable>& type) {
    type.Extends<Meltable>()
        .Field("delayToDisappear", &SpriteMeltable::delayToDisappear)
        .Field("waterDropParticles", &SpriteMeltable::waterDropParticles)
        .Required("meltSprite", &SpriteMeltable::meltSprite);
}
GLINT_COMPONENT(SpriteMeltable);

// The heat is ignored. The source of the fire is kept in _meltedByBall, because Melted asks for it
// only after the fade.
void SpriteMeltable::Melt(int, bool meltedByBall) {
    if (isBurning || !Object()->IsActive()) return;
    isBurning = true;
    _meltedByBall = meltedByBall;
    EnableWaterDropParticles();
    StartRoutine(FadeTo(maxMeltPower, [this] { Melted(); }));
}

void SpriteMeltable::StopMelt() {
    // An inactive object gets no fade: it cools at once, which also lets it burn again later.
    if (!Object()->IsActive()) return Cool();
    StartRoutine(FadeTo(0, [this] { Cool(); }));
}

void SpriteMeltable::EnableWaterDropParticles() {
    if (Board::Quality() != QualityLevel::HIGH || !waterDropParticles) return;
    // The earlier effect goes before its reference is overwritten, as nothing else here could
    // destroy it afterwards.
    Destroy(_currentWaterDropParticles);
    _currentWaterDropParticles = Instantiate(waterDropParticles, Object()->Position(), {}, Object());
}

Routine SpriteMeltable::FadeTo(float opacity, std::function<void()> completion) {
    if (!meltSprite) co_return;
    // Stored before the first wait, so that a disable during any of the waits below still finds
    // it.
    onDisableCallback = std::move(completion);
    co_await NextFrame();

    if (Board::Quality() == QualityLevel::HIGH) _overlay = Board::Spawn(Board::MeltingTemplate(), Object()->Position());
    if (_overlay) {
        // Read before Overlay is called, so that RemoveOverlay can name the parent the overlay had
        // when it was spawned.
        _overlayPool = _overlay->Parent();
        _collisionableObject->Overlay(_overlay, meltSprite);
        // With the default maxMeltPower of 0.6, an eased t of 0.5 gives an opacity of 0.3.
        const auto fade = [this, opacity](float t) { SetOpacity(*_overlay->Get<Renderer>(), opacity * t); };
        co_await Tween(meltTime, fade, Ease::Smooth);
    } else {
        // The wait is as long as the tween, so melting takes the same time at every quality: 0.5 +
        // 0.2 seconds by default, after the first frame.
        co_await Seconds(meltTime);
    }
    co_await Seconds(delayToDisappear);
    Complete();
}

void SpriteMeltable::Complete() {
    RemoveOverlay();
    // Taken first, because finishing the element disables this component, which asks again.
    if (const std::function<void()> completion = std::exchange(onDisableCallback, nullptr)) completion();
}

// The reference is cleared as the overlay is handed over, so a later call cannot return the same
// one twice.
void SpriteMeltable::RemoveOverlay() { ReturnOverlay(std::exchange(_overlay, nullptr), _overlayPool); }

void SpriteMeltable::Cool() {
    Destroy(std::exchange(_currentWaterDropParticles, nullptr));
    isBurning = false;
}

void SpriteMeltable::OnDisable() {
    // An empty callback means that no melt or cooling is pending, which is also the case while
    // Complete is running one.
    if (!onDisableCallback) return;
    // When the whole level goes, nothing is left to score or to set alight.
    if (Object()->IsSelfActive() && IsEnabled()) return;
    // Stopped before completing, since a stop afterwards would also end a routine that the
    // completion had started.
    StopAllRoutines();
    Complete();
}

void SpriteMeltable::RestoreFromMemento(const Memento&) {
    StopAllRoutines();
    // Dropped without being called, so the undone melt costs no hit. Cool then clears isBurning,
    // and the element can melt again.
    onDisableCallback = nullptr;
    RemoveOverlay();
    Cool();
}

}  // namespace glint
