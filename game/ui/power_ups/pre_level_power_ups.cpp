/*
 * Fills the row of power-ups offered before a level, keeps the list of those ticked, and shows the
 * banner for a newly introduced one. Init rebuilds the row for each level through AddElement; the
 * tiles then report back through Select and ShowBoosterUnlocked. The banner and the dimming sheet
 * behind it share one fade routine, _fading, and one pending hide, so each new step first stops
 * what the last one left running.
 */
#include "ui/power_ups/pre_level_power_ups.h"

#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/tween.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/label.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "ui/effects/masked_background.h"
#include "ui/power_ups/pre_level_power_up_element.h"

namespace glint {
namespace {

const Vec3 SPOTLIGHT_PLACE{0, -0.6f, 0};
const Vec2 SPOTLIGHT_SIZE{1.81f, 0.77f};
constexpr float DIMMING = 0.8f, FADE_SECONDS = 0.3f, BANNER_SECONDS = 3;

bool TeachesFlurriks(const LevelData& level) {
    return Level::Instance()->IsLevelTutorial(Tutorials::FLURRIKS, level.codifiedIndex);
}

}  // namespace

void PreLevelPowerUps::Describe(TypeBuilder<PreLevelPowerUps>& type) {
    using Self = PreLevelPowerUps;
    type.Required("elementTemplate", &Self::elementTemplate)
        .Required("layout", &Self::layout)
        .Required("background", &Self::background)
        .Required("powerupUnlockedAnimator", &Self::powerupUnlockedAnimator)
        .Required("powerUpUnlockedParticle", &Self::powerUpUnlockedParticle)
        .Required("preLevelBoosterUnlocked", &Self::preLevelBoosterUnlocked)
        .Required("preLevelBoosterUnlockedText", &Self::preLevelBoosterUnlockedText)
        .Required("preLevelBoosterUnlockedBackground", &Self::preLevelBoosterUnlockedBackground)
        .Required("texts", &Self::texts)
        .Method("HideBoosterUnlocked", &Self::HideBoosterUnlocked);
}
GLINT_COMPONENT(PreLevelPowerUps);

void PreLevelPowerUps::Init(const std::vector<PowerUpType>& offered, const LevelData& level) {
    // Must come before the tiles are added: one that starts ticked calls Select on this object
    // while it is being configured, and clearing later would lose it.
    powerUpsSelected.clear();
    while (layout->ChildCount() > 0) DestroyNow(layout->Child(0));
    // A banner from the previous level may still be up, with its listener and its scheduled hide;
    // both go before it is switched off.
    StopWaitingForTap();
    preLevelBoosterUnlocked->SetActive(false);
    preLevelBoosterUnlockedBackground->Object()->SetActive(false);

    background->SetActive(true);
    for (const PowerUpType type : offered) {
        const bool unlocked = Level::Instance()->IsPowerUpUnlocked(type, SaveManager::User().MaxLevel());
        // The level that teaches the flurriks offers them even if the player's highest level
        // hasn't unlocked them yet.
        if (unlocked || (type == PowerUpType::FLURRIKS && TeachesFlurriks(level))) AddElement(type, level);
    }
    // With nothing to offer, the empty background is switched off as well.
    background->SetActive(layout->ChildCount() > 0);
}

void PreLevelPowerUps::AddElement(PowerUpType type, const LevelData& level) {
    const Ref<SceneObject> object = Instantiate(elementTemplate, layout);
    object->SetName(std::string(EnumName(type)));
    const Ref<PreLevelPowerUpElement> element = object->Get<PreLevelPowerUpElement>();
    // Other kinds are never free, ticked or disabled at the start.
    if (type != PowerUpType::FLURRIKS) return element->Configure(this, type, false, false, false);

    // The creatures come free on side branches, and in the level that introduces them.
    const bool sideBranch = level.branch > 0;
    const bool tutorialPending =
        TeachesFlurriks(level) && SaveManager::User().GetIntProgressPref("FlurriksTutorial") == 0;
    // Free flurriks are not taken from the player's stock. On branch 2 this is false and the tile
    // starts ticked; on the main path with the tutorial pending it is false and the button is
    // disabled; otherwise it is true and the tile is an ordinary one.
    GameController::Session().consumeFlurriks = !sideBranch && !tutorialPending;
    object->SetTag("PlayFlurriksButton");
    element->Configure(this, type, sideBranch || tutorialPending, sideBranch, tutorialPending);
}

void PreLevelPowerUps::Select(PowerUpType type) {
    // Keeps the list free of duplicates when the same kind is reported twice.
    if (std::ranges::count(powerUpsSelected, type) == 0) powerUpsSelected.push_back(type);
}

void PreLevelPowerUps::ShowBoosterUnlocked(PowerUpType type) {
    PowerUpUnlockedText::Show(texts, type, *preLevelBoosterUnlockedText);
    preLevelBoosterUnlockedBackground->SetConfiguration(SPOTLIGHT_PLACE, MaskedBackground::MaskShape::SQUARE,
                                                        SPOTLIGHT_SIZE, true, false);
    _fading.Stop();
    _fading = StartRoutine(FadeBanner(0, 1));
    // Drops the listener and the timer of an earlier banner, which would otherwise hide this one
    // too soon.
    StopWaitingForTap();
    Messenger::AddListener(events::Tap, this, &PreLevelPowerUps::OnTap);
    // The 3 s include the 0.3 s of fading in.
    Schedule("HideBoosterUnlocked", BANNER_SECONDS);
}

void PreLevelPowerUps::HideBoosterUnlocked() {
    // Cancels the scheduled call too, so that a banner hidden early isn't faded out a second time.
    StopWaitingForTap();
    _fading.Stop();
    _fading = StartRoutine(FadeBanner(1, 0));
}

void PreLevelPowerUps::StopWaitingForTap() {
    Messenger::RemoveListener(events::Tap, this, &PreLevelPowerUps::OnTap);
    CancelScheduled("HideBoosterUnlocked");
}

// One alpha drives both parts, with the sheet scaled by DIMMING: halfway through, the banner is at
// 0.5 and the sheet at 0.4.
Routine PreLevelPowerUps::FadeBanner(float from, float to) {
    return Tween(FADE_SECONDS, [=, this](float t) {
        const float alpha = Lerp(from, to, t);
        MaskedBackground& sheet = *preLevelBoosterUnlockedBackground;
        sheet.SetBackgroundColor(sheet.BackgroundColor().WithAlpha(alpha * DIMMING));
        // Active only above 0, so a fade out switches both objects off at its end and a fade in
        // switches them on, with no further step.
        sheet.Object()->SetActive(alpha > 0);
        preLevelBoosterUnlocked->Get<CanvasGroup>()->alpha = alpha;
        preLevelBoosterUnlocked->SetActive(alpha > 0);
    });
}

}  // namespace glint
