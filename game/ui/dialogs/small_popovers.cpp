/*
 * Runs the about, quit and rate dialogs. The about dialog changes places with the settings dialog:
 * its Show hides that one, and its Hide brings it back with the in-game flag it was given. The
 * quit dialog closes through the shared overlay gate. The rate dialog reports a funnel step on its
 * way out and lets the map go on to the next level summary.
 */
#include "ui/dialogs/small_popovers.h"

#include "core/config/build_version.h"
#include "core/localization/localization.h"
#include "engine/animation/animator.h"
#include "engine/host/application.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "map/map_controller.h"
#include "ui/dialogs/settings_popover.h"
#include "ui/dialogs/ui_controller.h"
#include "ui/dialogs/ui_sounds.h"
#include "ui/screen/selected_level.h"

namespace glint {

void AboutTheGamePopover::Describe(TypeBuilder<AboutTheGamePopover>& type) {
    type.Extends<Popover>()
        .Required("userIdText", &AboutTheGamePopover::userIdText)
        .Required("buildText", &AboutTheGamePopover::buildText);
}
GLINT_COMPONENT(AboutTheGamePopover);

void AboutTheGamePopover::OnStart() {
    FillIn();
    Popover::OnStart();
}

// Called from OnStart and again from Show(bool), so the build line is looked up anew at each such
// opening.
void AboutTheGamePopover::FillIn() {
    userIdText->Object()->SetActive(false);
    buildText->text = Localization::Instance()->Get("build_version") + " " + BuildVersion::Version;
}

void AboutTheGamePopover::Show(bool inGame) {
    _inGame = inGame;
    FillIn();
    UIController::Instance->settingsPopover()->Hide();
    Popover::Show();
}

void AboutTheGamePopover::Hide() {
    // A second call while the dialog is closing would play the sound again and ask for the
    // settings dialog twice.
    if (hiding) return;
    PlayUISound(&SoundManager::guiCancel);
    Popover::Hide();
    // Reading the flag also clears it, so it counts for one closing: after an opening from the map
    // the settings stay away, and the next ordinary opening returns to them.
    if (!std::exchange(openedFromMap, false)) UIController::Instance->settingsPopover()->Show(_inGame);
}

void QuitPopover::Describe(TypeBuilder<QuitPopover>& type) {
    type.Extends<Popover>()
        .Method("CloseQuitPopover", &QuitPopover::CloseQuitPopover)
        .Method("QuitGame", &QuitPopover::QuitGame);
}
GLINT_COMPONENT(QuitPopover);

void QuitPopover::OnFrame() {
    if (BackPressedEvenUnderAlert()) CloseQuitPopover();
}

// The overlay is lowered before Hide runs. While showingDailySendLives is set the request is
// queued instead, and the dialog stays up until it is replayed.
void QuitPopover::CloseQuitPopover() {
    UIController::PopoverAction(
        false, [this] { Hide(); }, UISound::CANCEL);
}

void QuitPopover::QuitGame() { Application::Quit(); }

void RateAppPopover::Describe(TypeBuilder<RateAppPopover>& type) {
    type.Extends<Popover>()
        .Required("flurriksAnimator", &RateAppPopover::flurriksAnimator)
        .Method("RateApp", &RateAppPopover::RateApp)
        .Method("CloseRateAppPopover", &RateAppPopover::CloseRateAppPopover)
        .Method("ShowFeedbackPopover", &RateAppPopover::ShowFeedbackPopover);
}
GLINT_COMPONENT(RateAppPopover);

void RateAppPopover::Show() {
    Popover::Show();
    flurriksAnimator->Play("RateUp");
}

void RateAppPopover::OnFrame() {
    if (BackPressed()) ShowNextLevelSummary();
}

void RateAppPopover::ShowNextLevelSummary() {
    HidePopupFTUE();
    // Without a map controller the step is still reported, but no summary follows.
    if (MapController::instance) MapController::instance->ShowNextLevelSummary();
}

void RateAppPopover::HidePopupFTUE() { selected_level::ReportFunnelStep("_rate_popup_hide"); }

}  // namespace glint
