/*
 * Shows the life count and the countdown to the next life. Both labels connect to the
 * OnLivesUpdate signal of LivesSystem on start and redraw from its present state. When a countdown
 * runs out, it broadcasts LivesUpdated, which LivesSystem turns back into OnLivesUpdate, so the
 * count and the timer refresh together.
 */
#include "economy/lives/lives_display.h"

#include "core/bus/messenger.h"
#include "core/events.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "economy/lives/lives_system.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"

namespace glint {
namespace {

constexpr float SECONDS_BETWEEN_TICKS = 0.05f;

// False during a spell of free lives even at 5 of 5, since the countdown then runs to the end of
// that spell.
bool NothingToWaitFor() {
    return !LivesSystem::Instance()->HasInfiteLives() && LivesSystem::Instance()->Lives() >= LivesSystem::MaxLives();
}

}  // namespace

void LivesLabel::Describe(TypeBuilder<LivesLabel>& type) {
    type.Required("nextLiveInText", &LivesLabel::nextLiveInText)
        .Required("infiniteSymbol", &LivesLabel::infiniteSymbol)
        .Required("plusBtn", &LivesLabel::plusBtn);
}
GLINT_COMPONENT(LivesLabel);

void LivesLabel::OnStart() {
    LivesSystem::Instance()->OnLivesUpdate.Connect(this, &LivesLabel::UpdateText);
    UpdateText();
}

void LivesLabel::UpdateText() {
    const Ref<LivesSystem> lives = LivesSystem::Instance();
    const bool unlimited = LivesSystem::HasInfiteLivesForever() || lives->HasInfiteLives();
    Get<Label>()->text = std::to_string(lives->Lives());
    Object()->SetActive(!unlimited);
    infiniteSymbol->SetActive(unlimited);
    plusBtn->SetActive(!unlimited && lives->Lives() != LivesSystem::MaxLives());
    if (LivesSystem::HasInfiteLivesForever()) nextLiveInText->SetActive(false);
}

void LivesTimer::Describe(TypeBuilder<LivesTimer>& type) {
    type.Field("fullText", &LivesTimer::fullText).Field("background", &LivesTimer::background);
}
GLINT_COMPONENT(LivesTimer);
GLINT_COMPONENT(LivesDestroyer);

void LivesTimer::OnStart() { LivesSystem::Instance()->OnLivesUpdate.Connect(this, &LivesTimer::UpdateLives); }

void LivesTimer::UpdateLives() {
    SaveManager::Instance()->Init();
    // Each update may start a countdown, so the running one is stopped first; otherwise several
    // would write to the same label.
    StopAllRoutines();
    if (LivesSystem::HasInfiteLivesForever()) {
        if (background) background->SetActive(false);
        return Object()->SetActive(false);
    }
    // An inactive object counts as full, so no countdown starts on it.
    const bool full = NothingToWaitFor() || !Object()->IsActive();
    if (fullText) {
        Get<Label>()->SetEnabled(!full);
        fullText->SetEnabled(full);
    }
    if (full) {
        (fullText ? fullText : Get<Label>())->text = Localization::Instance()->Get("full");
    } else {
        StartRoutine(UpdateTimer());
    }
}

Routine LivesTimer::UpdateTimer() {
    const Ref<Label> myLabel = Get<Label>();
    for (; !NothingToWaitFor(); co_await Seconds(SECONDS_BETWEEN_TICKS)) {
        myLabel->text = LivesSystem::Instance()->GetTimerString();
        // std::size counts the closing null, so the limit is 5 characters: "59:59" fits,
        // "01:00:00" turns on bestFit.
        if (myLabel->text.size() > std::size("mm:ss") - 1) myLabel->bestFit = true;
    }
    UpdateLives();
    Messenger::Broadcast(events::LivesUpdated);
}

}  // namespace glint
