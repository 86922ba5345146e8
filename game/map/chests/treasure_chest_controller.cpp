/*
 * Shows the rewards of the chest in TreasureChestOpened and grants them to the player. The chest
 * drives the first half: it stores itself there, has AnimElements fill the slots and then calls
 * Show. Collect, which the back key also reaches, grants and saves; HideElements then clears the
 * slots and calls the chest's Hide, which calls this controller's own. The two halves share
 * numElems, from which the slots to clear are worked out. A small component at the end makes a
 * reward bob.
 */
#include "map/chests/treasure_chest_controller.h"

#include "core/analytics/analytics_manager.h"
#include "core/helpers/strings.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/host/log.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "map/chests/treasure_chest.h"
#include "map/nodes/level_button.h"
#include "ui/dialogs/ui_controller.h"
#include "ui/dialogs/ui_sounds.h"
#include "ui/overlay/overlay.h"

namespace glint {
namespace {

// UsedSlots has a layout for up to this many; a higher number without a new case there would give
// no slots at all.
constexpr int MOST_ELEMENTS = 3;
constexpr float SHINE_FADE_SECONDS = 0.2f, VANISH_SECONDS = 1, BOB_SECONDS = 1.5f;

std::string QuantityText(const TreasureElement& element) {
    if (element.name != "InfiniteLives") return std::to_string(element.quantity);
    // Whole hours from minutes: 120 gives 2, and 90 gives 1, as the division drops the rest.
    return std::to_string(element.quantity / 60) + Localization::Instance()->Get("hour_abbr");
}

void DestroyChildren(const SceneObject& slot) {
    for (const Ref<SceneObject>& child : slot.Children()) Destroy(child);
}

}  // namespace

void TreasureChestController::Describe(TypeBuilder<TreasureChestController>& type) {
    using Self = TreasureChestController;
    type.Required("Treasure", &Self::Treasure)
        .Required("Shine", &Self::Shine)
        .Required("ElementsAnimator", &Self::ElementsAnimator)
        .Required("Message", &Self::Message)
        .Required("CoinsElement", &Self::CoinsElement)
        .Required("FlurriksElement", &Self::FlurriksElement)
        .Required("SuperAimElement", &Self::SuperAimElement)
        .Required("UndoElement", &Self::UndoElement)
        .Required("AirDropElement", &Self::AirDropElement)
        .Required("SunBlastElement", &Self::SunBlastElement)
        .Required("FireballElement", &Self::FireballElement)
        .Required("GrowingBallElement", &Self::GrowingBallElement)
        .Required("DoubleBallElement", &Self::DoubleBallElement)
        .Required("InfiniteLivesElement", &Self::InfiniteLivesElement)
        .Required("Anim1Center", &Self::Anim1Center)
        .Required("Anim2Left", &Self::Anim2Left)
        .Required("Anim2Right", &Self::Anim2Right)
        .Required("Anim3Left", &Self::Anim3Left)
        .Required("Anim3Center", &Self::Anim3Center)
        .Required("Anim3Right", &Self::Anim3Right)
        .Required("ElemParticlesOff", &Self::ElemParticlesOff)
        .Method("Collect", &Self::Collect)
        .Method("ShowShine", &Self::ShowShine);
}
GLINT_COMPONENT(TreasureChestController);

// The names must match those in the treasure records. An empty template marks a name that cannot
// be shown, which AnimElements leaves out while Collect still passes it on to the player.
Template TreasureChestController::TemplateFor(const std::string& element) const {
    if (element == "Coins") return CoinsElement;
    if (element == "FlurriksPowerUps") return FlurriksElement;
    if (element == "SuperAimPowerUps") return SuperAimElement;
    if (element == "UndoPowerUps") return UndoElement;
    if (element == "BoostersPackPowerUps") return AirDropElement;
    if (element == "SunBlastPowerUps") return SunBlastElement;
    if (element == "FireballPowerUps" || element == "FireballPreLevelPowerUps") return FireballElement;
    if (element == "GrowingBallPreLevelPowerUps") return GrowingBallElement;
    if (element == "DoubleBallPreLevelPowerUps") return DoubleBallElement;
    if (element == "InfiniteLives") return InfiniteLivesElement;
    return {};
}

// The slots are in the order in which the rewards fill them. They follow the current numElems, so
// it must stay as AnimElements set it until HideElements has cleared them.
std::vector<Ref<SceneObject>> TreasureChestController::UsedSlots() const {
    if (numElems == 3) return {Anim3Left, Anim3Center, Anim3Right};
    if (numElems == 2) return {Anim2Left, Anim2Right};
    if (numElems == 1) return {Anim1Center};
    return {};
}

void TreasureChestController::AnimElements(const std::vector<TreasureElement>& elements) {
    std::vector<TreasureElement> shown;
    for (const TreasureElement& element : elements) {
        TemplateFor(element.name) ? shown.push_back(element)
                                  : Log::Warning("A chest cannot show the element \"{}\"", element.name);
    }
    numElems = std::min(static_cast<int>(shown.size()), MOST_ELEMENTS);
    // There are exactly numElems slots and never more than elements in the list, so the iterator
    // cannot run past the end. Of five elements, the first three are shown, by
    // "Animation_elements03".
    for (auto element = shown.begin(); const Ref<SceneObject>& slot : UsedSlots()) {
        const Ref<Label> quantity = Instantiate(TemplateFor(element->name), slot)->GetInChildren<Label>();
        if (quantity) quantity->text = QuantityText(*element);
        ++element;
    }
    ElementsAnimator->Play(fmt::format("Animation_elements{:02}", numElems));
}

void TreasureChestController::Show() {
    const glint::Treasure& treasure = TreasureChestOpened->Treasure();
    Treasure->SetActive(true);
    // Collect does nothing after its first call until this is cleared, which lets one panel serve
    // chest after chest.
    hasBeenCollected = false;
    Message->text = Strings::Replace(Localization::Instance()->Get(treasure.message), "<coins>",
                                     std::to_string(treasure.GetCoins()));
    AnalyticsManager::Instance()->GameAction(treasure.QuantitiesToString(), "chest_unlocked", treasure.ToString(), "",
                                             treasure.branch, "");
}

void TreasureChestController::Collect() {
    if (std::exchange(hasBeenCollected, true)) return;
    PlayUISound(&SoundManager::dailyRewardCollect);
    VelmoraUser& player = SaveManager::User();
    // Marked first: some grants save the record themselves, and must not be won twice if the game stops between.
    player.SetIntProgressPref(TreasureChestOpened->id, 1);
    for (const auto& [name, quantity] : TreasureChestOpened->Treasure().elements)
        player.IncreaseProperty(name, quantity, false);
    SaveManager::Instance()->SaveUser();
    LevelButton::InitAllActiveLevelButtons();
    HideElements();
}

void TreasureChestController::HideElements() {
    // The rewards give way to an ElemParticlesOff in the same slots, and that is cleared after 1
    // s, just before the chest is told to fly back.
    for (const Ref<SceneObject>& slot : UsedSlots()) {
        DestroyChildren(*slot);
        Instantiate(ElemParticlesOff, slot);
    }
    After(VANISH_SECONDS, [this] {
        for (const Ref<SceneObject>& slot : UsedSlots()) DestroyChildren(*slot);
        // This comes back to Hide below, which clears TreasureChestOpened, so the pointer must not
        // be used after it.
        TreasureChestOpened->Hide();
    });
}

void TreasureChestController::Hide() {
    Treasure->SetActive(false);
    // A chest refuses a tap while this is set, so clearing it lets the next one open.
    TreasureChestOpened = nullptr;
}

void TreasureChestController::ShowOverlay() { Overlay::Instance()->Show(); }
void TreasureChestController::HideOverlay() { Overlay::Instance()->Hide(); }

void TreasureChestController::ShowShine() { StartRoutine(FadeShine(0, 1)); }
void TreasureChestController::HideShine() { StartRoutine(FadeShine(1, 0)); }

Routine TreasureChestController::FadeShine(float from, float to) {
    // The object is switched on before the fade in and off after the fade out, or the change of
    // alpha would not be seen.
    if (to > 0) Shine->Object()->SetActive(true);
    co_await Tween(SHINE_FADE_SECONDS, [=, this](float progress) { Shine->color.a = Lerp(from, to, progress); });
    if (to == 0) Shine->Object()->SetActive(false);
}

void TreasureChestUI::Describe(TypeBuilder<TreasureChestUI>& type) {
    type.Required("treasureChestController", &TreasureChestUI::treasureChestController);
}
GLINT_COMPONENT(TreasureChestUI);

void TreasureChestUI::OnFrame() {
    if (UIController::BackPressed()) treasureChestController->Collect();
}

void TreasureChestElement::Describe(TypeBuilder<TreasureChestElement>& type) {
    type.Field("PosY", &TreasureChestElement::PosY).Method("Animate", &TreasureChestElement::Animate);
}
GLINT_COMPONENT(TreasureChestElement);

Routine TreasureChestElement::Animate() {
    // PosY multiplies the starting height: a value of 1 keeps the element there, and one at height
    // 0 would not move. The height is read once, before the loop, or each frame would scale the
    // result of the last.
    const float height = Object()->LocalPosition().y;
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        Vec3 position = Object()->LocalPosition();
        // The time wraps after 1.5 s: at 2 s the curve is read at 0.5 / 1.5, about 0.33.
        position.y = height * PosY.Evaluate(Repeat(elapsed, BOB_SECONDS) / BOB_SECONDS);
        Object()->SetLocalPosition(position);
        co_await NextFrame();
    }
}

}  // namespace glint
