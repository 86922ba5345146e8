/*
 * Runs the dialog that shows the lives and sells a refill for virtual coins. ShowLivesPopUp stores
 * the two outcomes, shapes the column for the present lives, shows the dialog and, if a level's
 * dialog is up, lays its paper exactly over that one's sheet. Buy hands the purchase to
 * InAppsManager; success refills through LivesSystem and closes with the refilled outcome, while a
 * cancelled purchase leaves the dialog open. LevelPopover's popUpOverlayed flag is shared with the
 * level dialogs and is raised while a purchase is pending. A separate title component picks its
 * text by whether a life is left.
 */
#include "economy/lives/lives_popover.h"

#include "core/config/app_config.h"
#include "core/helpers/strings.h"
#include "core/localization/localization.h"
#include "core/localization/localize.h"
#include "core/sound/sound_manager.h"
#include "economy/lives/lives_system.h"
#include "economy/own_backdrop.h"
#include "economy/store/in_apps_manager.h"
#include "engine/host/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/fitters.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "ui/level_dialogs/level_popover.h"

namespace glint {
namespace {

// Width over height: at a width of 790, 0.79 gives a column 1000 high.
constexpr float FULL_ASPECT = 0.97f, REFILL_ASPECT = 0.79f;

constexpr const char* FULL_KEY = "lives_full";

bool LivesAreFull() { return LivesSystem::Instance()->Lives() == LivesSystem::MaxLives(); }

/// Lives that never run out have no next one to wait for.
bool CountsDown() { return !LivesAreFull() && !LivesSystem::HasInfiteLivesForever(); }

/// The sheet of a level's dialog that is up beneath, if one is.
Ref<Widget> LevelSheetBeneath() {
    // A dialog on its way out is passed over, as are those whose panel is missing or inactive, so
    // the frame is not fitted to a sheet about to vanish.
    for (const Ref<LevelPopover>& level : Scenes::FindAll<LevelPopover>()) {
        if (!level->Leaving() && level->panelParent && level->panelParent->IsActive()) {
            return level->panelParent->Get<Widget>();
        }
    }
    return nullptr;
}

/// The rectangle that a widget covers, in the units of `space`.
Rect RectIn(const SceneObject& space, const Widget& widget) {
    // The rectangle starts inside out, so the first corner replaces both ends and the later ones
    // only widen it.
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : widget.WorldCorners()) {
        const Vec2 point(space.ToLocal(corner));
        rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
    }
    return rect;
}

/// The rectangle that a widget shows in the picture, as it lies on the plane of `plane`, which may stand nearer the
/// camera than the widget does and so show larger.
Rect SeenOn(const SceneObject& plane, const Widget& widget) {
    const Ref<Canvas> planeCanvas = plane.Get<Widget>()->RootCanvas()->Get<Canvas>();
    const auto pixel = [&](Vec2 point) { return planeCanvas->WorldToScreen(plane.ToWorld(Vec3(point, 0))); };
    const Vec2 origin = pixel({0, 0});
    // The columns of this matrix are the pixel steps of one unit along the plane's x and y, and
    // its inverse turns pixels back into units. With the origin at pixel (100, 50) and 2 pixels to
    // a unit, a corner at pixel (300, 250) lands on (100, 100). Measuring from one origin with two
    // steps supposes that the scale is even across the plane.
    const glm::mat2 across(pixel({1, 0}) - origin, pixel({0, 1}) - origin), back = glm::inverse(across);
    const Ref<Canvas> canvas = widget.RootCanvas()->Get<Canvas>();
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : widget.WorldCorners()) {
        const Vec2 point = back * (canvas->WorldToScreen(corner) - origin);
        rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
    }
    return rect;
}

}  // namespace

void LivesPopover::Describe(TypeBuilder<LivesPopover>& type) {
    type.Extends<Popover>()
        .Field("priceTexts", &LivesPopover::priceTexts)
        .Required("refillButton", &LivesPopover::refillButton)
        .Required("timer", &LivesPopover::timer)
        .Required("textTransform", &LivesPopover::textTransform)
        .Field("closeButton", &LivesPopover::closeButton)
        .Required("particleShine", &LivesPopover::particleShine)
        .Field("offerText", &LivesPopover::offerText)
        .Method("Buy", &LivesPopover::Buy)
        .Method("CloseLivesPopUp", &LivesPopover::CloseLivesPopUp)
        .Method("AskLivesButtonClicked", &LivesPopover::AskLivesButtonClicked);
}
GLINT_COMPONENT(LivesPopover);

void LivesPopover::OnCreate() {
    // Kept before Show first moves the text to 0 for full lives; Show needs it to put the text
    // back when lives are missing.
    yText = textTransform->AnchoredPosition().y;
    if (AppConfig::Instance()->Quality == QualityLevel::LOWEST) particleShine->SetActive(false);
}

void LivesPopover::OnEnable() {
    Popover::OnEnable();
    // The one label takes the price of "refillLives". Any other number of labels is logged, and
    // the prices stay as they were.
    if (priceTexts.size() == LIVES_INAPPS_NUMBER) {
        priceTexts.front()->text =
            std::to_string(InAppsManager::Instance()->GetVirtualInAppPrice("refillLives", false));
    } else {
        Log::Error(
            "{}CoinsPopover component: coinsQuantities.Length tiene un valor no válido. Debe coincidir con el "
            "números de inapps de comprar vidas.",
            Object()->Name());
    }
}

void LivesPopover::OnFrame() {
    if (BackPressed()) CloseLivesPopUp(false);
}

// The order matters. The outcomes are stored before anything can close the dialog, and FrameOver
// comes after Show because Show switches the timer and the refill button, which changes the layout
// that FrameOver measures.
void LivesPopover::ShowLivesPopUp(bool showDarkBackground, Action onLivesRefilledAction, Action onCancelAction) {
    onLivesRefilled = std::move(onLivesRefilledAction);
    onCancel = std::move(onCancelAction);
    _showDarkBackground = showDarkBackground;
    textTransform->Object()->SetActive(false);
    Object()->Child(0)->Get<AspectFitter>()->aspectRatio = ColumnAspect();
    SetOwnBackdrop(*this, showDarkBackground);
    Show();
    if (const Ref<Widget> sheet = LevelSheetBeneath()) FrameOver(*sheet);
}

// Full lives use their own shape, and a running countdown the refill shape. What remains is
// missing lives that never run out: the refill button shows but the timer does not, so its height
// and one spacing are taken off.
float LivesPopover::ColumnAspect() const {
    if (LivesAreFull()) return FULL_ASPECT;
    if (CountsDown()) return REFILL_ASPECT;
    const Ref<SceneObject> column = Object()->Child(0);
    const float width = column->Get<Widget>()->Size().x;
    const float slot = timer->Get<Widget>()->Size().y + column->Get<ColumnLayout>()->spacing;
    // With a width of 790, a timer 80 high and a spacing of 20, the height falls from 1000 to 900
    // and the aspect becomes about 0.88.
    return width / (width / REFILL_ASPECT - slot);
}

// Works backwards from the sheet: measures how far the paper reaches beyond the column, then sizes
// the column so that the paper, not the column, matches the sheet.
void LivesPopover::FrameOver(const Widget& sheet) {
    const Ref<SceneObject> column = Object()->Child(0);
    const Ref<Widget> shape = column->Get<Widget>();
    // The layout must be brought up to date before measuring, or the margins would come from the
    // shape before Show.
    LayOut(*Object());
    // The paper's frame about the column, in the column's units, which its pop-in scales with the paper.
    const Rect own = shape->Area(), paper = RectIn(*column, *column->Find("Paper")->Get<Widget>());
    const Vec2 below = own.min - paper.min, above = paper.max - own.max;
    // Its paper pops in with the column, but the dialog's own plane stands still.
    const Rect target = SeenOn(*Object(), sheet);
    // With margins of 10 on each side and a sheet 200 wide, the column becomes 180 wide.
    const Vec2 size = target.Size() - below - above;
    shape->SetSizeDelta(size);
    // The fitter must hold the same proportion as the new size, or it would pull the column back
    // to the aspect set in ShowLivesPopUp.
    column->Get<AspectFitter>()->aspectRatio = size.x / size.y;
    // The position is the centre of the wanted column, measured from the centre of the dialog's
    // own area. If the sheet starts at 0, a margin of 10 and a width of 180 put that centre at
    // 100.
    shape->SetAnchoredPosition(target.min + below + size / 2.f - Get<Widget>()->Area().Center());
    LayOut(*Object());
}

void LivesPopover::Show() {
    Popover::Show();
    timer->SetActive(CountsDown());
    refillButton->SetActive(!LivesAreFull());
    // The label's own key is translated again when lives are missing, so that a dialog shown
    // earlier at full lives does not keep the other text.
    if (offerText) offerText->TranslateKey(LivesAreFull() ? FULL_KEY : offerText->key);
    textTransform->SetAnchoredPosition({0, LivesAreFull() ? 0 : yText});
}

void LivesPopover::CloseLivesPopUp(bool livesRefilled) {
    CloseOverOwnBackdrop(*this, _showDarkBackground, UISound::CANCEL);
    // The action is taken out of its field before it runs. Closing again with the same outcome
    // cannot repeat it, and an action that reopens the dialog can store new ones without their
    // being wiped afterwards.
    if (const Action then = std::exchange(livesRefilled ? onLivesRefilled : onCancel, nullptr)) then();
}

void LivesPopover::Buy(const std::string& inAppToBuy) {
    SoundManager::Instance()->PlayClickSound();
    // Also refuses while the dialog is hiding, so a late tap cannot start a purchase for a dialog
    // that is going away.
    if (purchaseInProgress || hiding) {
        return Log::Warning("Se está intentando comprar vidas y hay una petición anterior no resuelta.");
    }
    // Raised before the request, since a callback that runs within the call lowers both flags
    // itself.
    purchaseInProgress = LevelPopover::popUpOverlayed() = true;
    const Ref<LivesPopover> self = this;
    InAppsManager::Instance()->BuyWithVirtualCoin(
        inAppToBuy, [self](const std::string& itemId) { self->PurchaseDone(itemId); },
        [self] { self->PurchaseCanceled(); }, true, true);
    // A refusal calls neither back, and must not leave the button dead.
    purchaseInProgress = false;
}

// Both items refill to the maximum and no further, as MaxLives is a constant; an unknown item adds
// no lives but still closes the dialog as refilled.
void LivesPopover::PurchaseDone(const std::string& virtualCoinInApp) {
    purchaseInProgress = false;
    if (virtualCoinInApp == "refillLives") {
        LivesSystem::Instance()->RefillLives();
        Log::Info("<color=green>Vidas rellenadas correctamente.</color>");
    } else if (virtualCoinInApp == "refillLivesPlusOne") {
        LivesSystem::Instance()->RefillLives();
        Log::Info("<color=green>No se permite aumentar el máximo de vidas.</color>");
    }
    // The refilled action runs inside this call, while popUpOverlayed is still true.
    CloseLivesPopUp(true);
    LevelPopover::popUpOverlayed() = false;
}

void LivesPopover::PurchaseCanceled() {
    purchaseInProgress = LevelPopover::popUpOverlayed() = false;
    Log::Info("<color=yellow>Compra de vidas cancelada.</color>");
}

void LivesPopover::AskLivesButtonClicked() { UIController::Instance->AskLivesButtonClicked(); }

void LivesPopoperTitle::Describe(TypeBuilder<LivesPopoperTitle>& type) {
    type.Field("keyWithLives", &LivesPopoperTitle::keyWithLives)
        .Field("keyWithoutLives", &LivesPopoperTitle::keyWithoutLives)
        .Field("myText", &LivesPopoperTitle::myText);
}
GLINT_COMPONENT(LivesPopoperTitle);

void LivesPopoperTitle::Translate() {
    // The mark is set before the keys are checked, so the choice is made once: later changes in
    // lives do not alter the title, and keys filled in after the first showing are not picked up.
    if (std::exchange(mTranslated, true) || keyWithLives.empty() || keyWithoutLives.empty()) return;
    if (!myText) myText = Get<Label>();
    const std::string& key = LivesSystem::Instance()->Lives() > 0 ? keyWithLives : keyWithoutLives;
    if (myText) myText->text = Localization::Instance()->Get(Strings::LowerAscii(key));
}

}  // namespace glint
