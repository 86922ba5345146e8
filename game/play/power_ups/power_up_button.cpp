/*
 * Takes a button from press to charge. ButtonClicked filters the press, takes the bar's shared
 * lock and calls PowerUpSelected, at once for a free or owned power-up and otherwise through a
 * purchase. The effect later reports back through OnPowerUpUsed, which deselects the button and
 * then takes one from the stock, so a selection that is cancelled uses none up. The subclasses at
 * the end follow the same path but choose their own moment for the charge: the super aim when an
 * armed shot leaves, the undo when it has finished.
 */
#include "play/power_ups/power_up_button.h"

#include "core/analytics/analytics_manager.h"
#include "core/bus/messenger.h"
#include "core/events.h"
#include "core/helpers/strings.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "elements/events.h"
#include "engine/animation/tween.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "flight/cannon/cannon.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/modes/game_mode.h"
#include "play/power_ups/power_ups_manager.h"
#include "ui/events.h"

namespace glint {
namespace {

constexpr float SELECTED_SCALE = 1.16f, RESIZE_SECONDS = 0.05f;

// Shared by the buttons through World::Service. The lock is a single reference, so at most one
// button can hold it.
struct BarState {
    Ref<PowerUpButton> lockHolder;
    bool buttonsDeactivated = false;
};

BarState& Bar() { return World::Service<BarState>(); }

}  // namespace

void PowerUpButton::Describe(TypeBuilder<PowerUpButton>& type) {
    using Self = PowerUpButton;
    type.Field("powerUpType", &Self::powerUpType)
        .Field("deactivable", &Self::deactivable)
        .Required("button", &Self::button)
        .Required("pushParticles", &Self::pushParticles)
        .Required("selectParticles", &Self::selectParticles)
        .Field("disabledColor", &Self::disabledColor)
        .Field("remainingPowerUps", &Self::remainingPowerUps)
        .Field("price", &Self::price)
        .Field("coinBackground", &Self::coinBackground)
        .Field("scalableElement", &Self::scalableElement)
        .Field("freeTag", &Self::freeTag)
        .Method("ButtonClicked", &Self::ButtonClicked);
}
GLINT_COMPONENT(PowerUpButton);

bool& PowerUpButton::buttonsDeactivated() { return Bar().buttonsDeactivated; }
bool PowerUpButton::oneButtonActiveAtThisTime() { return static_cast<bool>(Bar().lockHolder); }

// Clears the lock whoever holds it, so a bar starts with none. A button created while another is
// selected would take that one's lock away.
void PowerUpButton::OnCreate() { Bar().lockHolder = nullptr; }

void PowerUpButton::OnStart() {
    Messenger::AddListener(events::PowerUpsAdded, this, &PowerUpButton::OnPowerUpsAdded);
    Messenger::AddListener(events::GameWon, this, &PowerUpButton::Refresh);
    Messenger::AddListener(events::LevelLoaded, this, [this](Ref<Camera>) { Refresh(); });
    Refresh();
}

void PowerUpButton::ReleaseLock() {
    if (Bar().lockHolder.Get() == this) Bar().lockHolder = nullptr;
}

void PowerUpButton::SetAvailable(bool available) {
    _available = available;
    Refresh();
}

void PowerUpButton::HoldBack(bool heldBack) {
    _heldBack = heldBack;
    Refresh();
}

void PowerUpButton::Refresh() {
    // A group of its own, so that what else switches its button on and off cannot let a press through.
    Object()->GetOrAdd<CanvasGroup>()->interactable = !IsHeldBack();
    // Being held back does not count here: such a button keeps its colours and its count, and the
    // group above alone stops the presses.
    const bool usable = _available && !GameMode::GameWon();
    for (const Ref<Image>& image : Object()->GetAllInChildren<Image>())
        image->color = usable ? button->colors.normal : disabledColor;
    // Greyed, it plainly cannot be used, and its count and price with it.
    for (const Ref<SceneObject>& branch : {Object(), scalableElement}) {
        if (!branch) continue;
        for (const Ref<Graphic>& graphic : branch->GetAllInChildren<Graphic>(Search::All)) graphic->greyed = !usable;
    }
    ShowStock();
}

void PowerUpButton::OnPowerUpsAdded(PowerUpType type) {
    if (type == powerUpType) ShowStock();
}

void PowerUpButton::ShowStock() const {
    // A button that has not been given a slot's labels has nowhere to show its stock.
    if (!remainingPowerUps) return;
    const int owned = PowerUpsManager::Instance()->PowerUpsAvailable(powerUpType);
    // An unlocked power-up with none owned shows its price and an empty count; with 3 owned it
    // shows "3" and no price. While it is free it is never for sale, even at zero.
    const bool forSale = _available && !free && owned == 0;
    coinBackground->SetActive(forSale);
    price->text = forSale ? std::to_string(PowerUpsManager::Price(powerUpType)) : "";
    remainingPowerUps->text = !_available || forSale ? ""
                              : free                 ? Localization::Instance()->Get("free_minus")
                                                     : std::to_string(owned);
    if (freeTag) {
        const bool showsFree = _available && free;
        freeTag->SetActive(showsFree);
        remainingPowerUps->Object()->SetActive(!showsFree);
    }
}

void PowerUpButton::ButtonClicked() {
    const GameController& controller = *GameController::instance;
    if (controller.cannon->RemainingBalls() == 0) return;
    // Comes before the checks on the lock and the win, so a locked button can still tell when it
    // unlocks, and it does so without taking the lock.
    if (!_available) return PowerUpSelected();
    if (active) {
        if (deactivable) Deactivate();
        return;
    }
    if (GameMode::GameWon() || controller.GameLost || buttonsDeactivated() || oneButtonActiveAtThisTime()) return;

    // Taken before the purchase, so that no other button can be selected between the request and
    // its callback. If Buy returns false, the lock is given back.
    Bar().lockHolder = this;
    const Ref<PowerUpsManager> stock = PowerUpsManager::Instance();
    if (free || stock->PowerUpsAvailable(powerUpType) > 0) return PowerUpSelected();
    if (!stock->Buy(powerUpType, [this] { PowerUpSelected(); })) ReleaseLock();
}

void PowerUpButton::PowerUpSelected() {
    if (!_available) {
        ExplainUnlocking();
        return ReleaseLock();
    }
    active = true;
    if (Board::Quality() > QualityLevel::LOWEST) {
        pushParticles->Play();
        selectParticles->Play();
    }
    // The super aim is announced later, by OnTravelParticleArrived, once it is armed.
    if (powerUpType != PowerUpType::SUPER_AIM) Messenger::Broadcast(events::PowerUpSelected, powerUpType);
}

void PowerUpButton::ExplainUnlocking() const {
    const std::string level = std::to_string(Level::Instance()->UnlockPowerupInLevel(powerUpType));
    const std::string text = Strings::Replace(Localization::Instance()->Get("unlock_booster_at"), "{0}", level);
    Messenger::Broadcast(events::ShowMessage, "_ok" + text, nullptr);
}

void PowerUpButton::Deactivate() {
    active = false;
    selectParticles->Stop();
    ReleaseLock();
}

void PowerUpButton::OnPowerUpUsed(PowerUpType usedType) {
    if (usedType != powerUpType) return;
    // A virtual call, so a subclass also undoes its own state here. Nothing has been charged yet
    // at this point.
    Deactivate();
    // Uses up the exemption, which therefore covers one use, and also skips the report to
    // analytics. A use under `free` is still reported.
    if (std::exchange(freeOneUse, false)) return;
    if (!free) {
        PowerUpsManager::Instance()->AddPowerUp(powerUpType, -1);
        SaveManager::Instance()->SaveLocalUser(false);
    }
    AnalyticsManager::Instance()->UsePowerup(&Level::Instance()->SelectedLevel(), EnumName(powerUpType));
}

void PowerUpButton::ScaleUp() { Resize(1, SELECTED_SCALE); }
// Starts from the scale it has now: a growth interrupted at 1.08 shrinks from 1.08 instead of
// jumping to full size first.
void PowerUpButton::ScaleDown() { Resize(Object()->LocalScale().x, 1); }

void PowerUpButton::Resize(float from, float to) {
    // Two running tweens would write different scales to the same objects, so the earlier one has
    // to stop.
    _resizing.Stop();
    _resizing = StartRoutine(Tween(RESIZE_SECONDS, [=, this](float t) {
        Object()->SetLocalScale(Lerp(from, to, t));
        if (scalableElement) scalableElement->SetLocalScale(Lerp(from, to, t));
    }));
}

GLINT_COMPONENT(SuperAimPowerUpButton);

void SuperAimPowerUpButton::OnStart() {
    PowerUpButton::OnStart();
    Messenger::AddListener(events::BallShot, this, &SuperAimPowerUpButton::OnBallShot);
    Messenger::AddListener(events::TravelParticleArrived, this, &SuperAimPowerUpButton::OnTravelParticleArrived);
}

void SuperAimPowerUpButton::PowerUpSelected() {
    PowerUpButton::PowerUpSelected();
    // The base call only explains the unlocking when the button is locked; nothing has been
    // selected then, and no spell may start.
    if (!IsAvailable()) return;
    ScaleUp();
    Messenger::Broadcast(events::SuperAimSelected);
    Board::PlaySound(&GameSounds::superAimPowerUp);
}

void SuperAimPowerUpButton::OnTravelParticleArrived(const std::string& name) {
    // `_armed` is exchanged last, so a particle with another name, or one that lands after the
    // button was deselected, does not arm it. A second arrival finds it armed and changes nothing.
    if (name != "Magic" || !active || std::exchange(_armed, true)) return;
    Messenger::Broadcast(events::PowerUpSelected, PowerUpType::SUPER_AIM);
    // Another power-up may join it for the same shot.
    ReleaseLock();
}

void SuperAimPowerUpButton::OnBallShot(Ref<SceneObject>) {
    // A shot that leaves before the particle arrives costs nothing, and the button stays selected
    // for the next one.
    if (_armed) OnPowerUpUsed(PowerUpType::SUPER_AIM);
}

void SuperAimPowerUpButton::Deactivate() {
    PowerUpButton::Deactivate();
    ScaleDown();
    // Runs both after the charged shot and on a cancelled selection; a button that was never armed
    // leaves the cannon alone.
    if (std::exchange(_armed, false)) GameController::instance->cannon->DisarmSuperAim();
}

GLINT_COMPONENT(UndoPowerUpButton);

void UndoPowerUpButton::OnStart() {
    // Does not call PowerUpButton::OnStart, so it follows none of the events that one listens to.
    // It refreshes itself here and after each undo of its own.
    Messenger::AddListener(events::UndoFinished, this, &UndoPowerUpButton::OnUndoFinished);
    Refresh();
}

void UndoPowerUpButton::OnFrame() {
    button->interactable = !active && GameController::instance->IsThereSomethingToUndo();
}

void UndoPowerUpButton::PowerUpSelected() {
    PowerUpButton::PowerUpSelected();
    if (IsAvailable()) Board::PlaySound(&GameSounds::undoPowerUp);
}

// The undo that is offered to an empty cannon has a price of its own.
void UndoPowerUpButton::OnUndoFinished() {
    if (!active) return;
    OnPowerUpUsed(PowerUpType::UNDO);
    Refresh();
}

}  // namespace glint
