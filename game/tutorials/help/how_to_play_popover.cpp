/*
 * Shows the how-to-play pages in exchange for the settings dialog, which Hide brings back with the
 * in-game flag that Show was given. The numbers are written into the texts a second after the
 * start. A separate component loads one page from a template, resets its rotation and scale twice
 * and removes itself.
 */
#include "tutorials/help/how_to_play_popover.h"

#include "core/helpers/strings.h"
#include "engine/scene/template.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "ui/dialogs/settings_popover.h"
#include "ui/dialogs/ui_controller.h"
#include "ui/dialogs/ui_sounds.h"

namespace glint {
namespace {

/// The level shell's `SpecialShots` asks for the same.
constexpr int MULTIPLIER_HITS = 20, GROWING_SECONDS = 10, DOUBLE_CEILING_HITS = 3;
constexpr float SETTLING_SECONDS = 1;

// Overwrites the label's own text, so the placeholder is used up and a different number cannot be
// filled in later.
void FillIn(Label& label, int number) { label.text = Strings::Replace(label.text, "{0}", std::to_string(number)); }

}  // namespace

void HowToPlayPopover::Describe(TypeBuilder<HowToPlayPopover>& type) {
    type.Extends<Popover>()
        .Required("multiplier1", &HowToPlayPopover::multiplier1)
        .Required("growing1", &HowToPlayPopover::growing1)
        .Required("double1", &HowToPlayPopover::double1);
}
GLINT_COMPONENT(HowToPlayPopover);

void HowToPlayPopover::OnStart() {
    Popover::OnStart();
    After(SETTLING_SECONDS, [this] { FillInNumbers(); });
}

void HowToPlayPopover::FillInNumbers() {
    FillIn(*multiplier1, MULTIPLIER_HITS);
    FillIn(*growing1, GROWING_SECONDS);
    FillIn(*double1, DOUBLE_CEILING_HITS);
}

void HowToPlayPopover::Show(bool inGame) {
    _inGame = inGame;
    UIController::Instance->settingsPopover()->Hide();
    Popover::Show();
}

void HowToPlayPopover::Hide() {
    // Without this, a second call during the closing would play the sound and bring up the
    // settings dialog again.
    if (hiding) return;
    PlayUISound(&SoundManager::guiCancel);
    Popover::Hide();
    UIController::Instance->settingsPopover()->Show(_inGame);
}

void HowToBySegment::Describe(TypeBuilder<HowToBySegment>& type) {
    type.Field("sunBlast", &HowToBySegment::sunBlast).Required("boostersPack", &HowToBySegment::boostersPack);
}
GLINT_COMPONENT(HowToBySegment);

void HowToBySegment::OnStart() {
    _page = Instantiate(Template::Load("OnDemand/UI/HowTo/" + boostersPack), Object());
    Reposition();
    After(SETTLING_SECONDS, [this] { Reposition(); });
}

void HowToBySegment::Reposition() {
    _page->SetLocalRotation({});
    _page->SetLocalScale(1);
    // The first call comes from OnStart and the second from the timer. Only this component goes
    // then; the page stays.
    if (++_repositions == 2) Destroy(this);
}

}  // namespace glint
