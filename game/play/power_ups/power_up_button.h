/// A button of the power-up bar: shows the stock or the price, sells on the spot, selects, and charges after the use.
#pragma once

#include "core/kinds.h"
#include "engine/scene/component.h"

namespace glint {

class Button;
class Label;
class ParticleSystem;

class PowerUpButton : public Component {
public:
    PowerUpType powerUpType = PowerUpType::NONE;
    /// A second press deselects it.
    bool deactivable = true;
    Ref<Button> button;
    Ref<ParticleSystem> pushParticles, selectParticles;
    /// Of its pictures, while it is unavailable and after the win, when it is greyed as well.
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};

    // The bar hands it these from its slot.
    Ref<Label> remainingPowerUps, price;
    Ref<SceneObject> coinBackground, scalableElement;
    /// Shown in place of the count while it is free: a word needs more room than a number's corner.
    Ref<SceneObject> freeTag;

    /// A tutorial has made it cost nothing.
    bool free = false;
    /// Selected.
    bool active = false;

    static void Describe(TypeBuilder<PowerUpButton>& type);
    /// While set, no power-up can be selected.
    static bool& buttonsDeactivated();
    /// Some button holds the lock that keeps the others from being selected.
    static bool oneButtonActiveAtThisTime();

    /// Unlocked for this level.
    bool IsAvailable() const { return _available; }
    void SetAvailable(bool available);
    /// A lesson keeps it out of play for now: it answers no press and is dimmed, as any button is that cannot be
    /// pressed for a moment, but still shows what the player holds. A locked one stays greyed and tells when it
    /// unlocks.
    bool IsHeldBack() const { return _heldBack && _available; }
    void HoldBack(bool heldBack);

    virtual void Refresh();
    virtual void ButtonClicked();
    /// An unavailable button only tells when it unlocks.
    virtual void PowerUpSelected();
    virtual void Deactivate();
    /// Deselects it, and takes one from the stock unless this use was free.
    void OnPowerUpUsed(PowerUpType usedType);
    void ScaleUp();
    void ScaleDown();

protected:
    void OnCreate() override;
    void OnStart() override;
    /// Leaves alone a lock that another button holds.
    void ReleaseLock();

    bool freeOneUse = false;

private:
    void OnPowerUpsAdded(PowerUpType type);
    void ShowStock() const;
    void ExplainUnlocking() const;
    void Resize(float from, float to);

    bool _available = true, _heldBack = false;
    RoutineHandle _resizing;
};

/// Is charged exactly when a shot leaves with the long aim line, which Vessa's spell takes a moment to bring.
class SuperAimPowerUpButton final : public PowerUpButton {
public:
    void PowerUpSelected() override;
    void Deactivate() override;

private:
    void OnStart() override;
    void OnTravelParticleArrived(const std::string& name);
    void OnBallShot(Ref<SceneObject> ball);

    bool _armed = false;
};

/// Stands apart from the bar, for a screen that wants one.
class UndoPowerUpButton final : public PowerUpButton {
public:
    void PowerUpSelected() override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnUndoFinished();
};

}  // namespace glint
