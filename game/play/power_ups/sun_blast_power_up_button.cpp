/*
 * Carries the sun blast from the press of its button to the end of its bomb. Selecting it takes
 * the focus from the cannon, shows particles and, after a delay, places a bomb under an animated
 * mask. Messages then decide how it ends: an explosion counts as a use, while deactivating takes
 * the bomb away and gives the focus back. `deactivable` is false while the bomb is on its way and
 * again once it is going off.
 */
#include "play/power_ups/sun_blast_power_up_button.h"

#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "engine/host/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/type_builder.h"
#include "flight/events.h"
#include "play/events.h"
#include "play/power_ups/draggable_bomb.h"
#include "ui/effects/masked_background.h"

namespace glint {

constexpr float DIMMING_SECONDS = 0.5f;

void SunBlastPowerUpButton::Describe(TypeBuilder<SunBlastPowerUpButton>& type) {
    using Self = SunBlastPowerUpButton;
    type.Extends<PowerUpButton>()
        .Required("bombPrefab", &Self::bombPrefab)
        .Field("bombSpawnPoint", &Self::bombSpawnPoint)
        .Required("particles", &Self::particles)
        .Field("showBombDelay", &Self::showBombDelay)
        .Required("maskedBackground", &Self::maskedBackground)
        .Field("maskSize", &Self::maskSize)
        .Field("opacityToAlpha", &Self::opacityToAlpha);
}
GLINT_COMPONENT(SunBlastPowerUpButton);

void SunBlastPowerUpButton::OnStart() {
    using Self = SunBlastPowerUpButton;
    PowerUpButton::OnStart();
    Messenger::AddListener(events::BombDragFinished, this, &Self::OnBombDragFinished);
    Messenger::AddListener(events::BombExploded, this, &Self::OnBombExploded);
    Messenger::AddListener(events::GameWon, this, &Self::OnLevelOver);
    Messenger::AddListener(events::GameLost, this, [this](int, float) { OnLevelOver(); });
    // Fits the mask to the prefab's bomb: a radius 1.5 times the reference turns 0.8 into 1.2. It
    // multiplies in place, so it must run only once.
    maskSize *= bombPrefab.Prototype()->Get<CircleCollider>()->Radius() / Bomb::REFERENCE_RADIUS;
}

void SunBlastPowerUpButton::PowerUpSelected() {
    PowerUpButton::PowerUpSelected();
    if (!IsAvailable()) return;
    Instantiate(particles, bombSpawnPoint->Position());
    Messenger::Broadcast(events::CannonLoseFocus, true);
    ScaleUp();
    deactivable = false;
    // The handle lets `Deactivate` stop the wait, or a bomb would still appear afterwards.
    _summoning = After(showBombDelay, [this] { PlaceBomb(); });
}

void SunBlastPowerUpButton::PlaceBomb() {
    const Ref<SceneObject> bomb = Instantiate(bombPrefab, bombSpawnPoint->Position());
    bombSpawned = bomb->Get<DraggableBomb>();
    bombSpawned->maskedBackground = maskedBackground;
    const Level& levels = *Level::Instance();
    // The counter stands first in the condition, so it goes up for each bomb, lesson or not. Only
    // the first can be kept from exploding.
    if (bombTutorialCounter++ == 0 &&
        levels.IsLevelTutorial(Tutorials::SUN_BLAST, levels.SelectedLevel().codifiedIndex)) {
        bombSpawned->EnableExplode(false);
    }
    Messenger::Broadcast(events::BombAdded, bomb);
    maskedBackground->SetConfiguration(bomb->Position(), MaskedBackground::MaskShape::CIRCLE, maskSize, true, true);
    maskedBackground->AnimateMask(opacityFromAlpha, opacityToAlpha, DIMMING_SECONDS);
    deactivable = true;
}

// A bomb that has been set off cannot be put back.
void SunBlastPowerUpButton::OnBombDragFinished() {
    if (bombSpawned && bombSpawned->exploding) deactivable = false;
}

// Shock waves announce themselves in the same way.
void SunBlastPowerUpButton::OnBombExploded() {
    // The message does not say what exploded, so the bomb's own flag has to tell.
    if (active && bombSpawned && bombSpawned->exploded) OnPowerUpUsed(PowerUpType::SUN_BLAST);
}

void SunBlastPowerUpButton::OnLevelOver() {
    if (!active) return;
    // A bomb still going off when the level ends counts as used.
    bombSpawned && bombSpawned->exploding ? OnPowerUpUsed(PowerUpType::SUN_BLAST) : Deactivate();
}

void SunBlastPowerUpButton::Deactivate() {
    PowerUpButton::Deactivate();
    _summoning.Stop();
    // The member is cleared before the bomb is told, so a handler here that runs in answer finds
    // no bomb.
    if (const Ref<DraggableBomb> bomb = std::exchange(bombSpawned, nullptr)) bomb->Deactivate();
    Messenger::Broadcast(events::CannonLoseFocus, false);
    maskedBackground->Object()->SetActive(false);
    ScaleDown();
}

void SunBlastPowerUpButton::Explode() { Log::Error("EXPLODE!!"); }

}  // namespace glint
