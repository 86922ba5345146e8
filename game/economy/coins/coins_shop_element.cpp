/*
 * Fills one row of the coin shop from a store item and starts its purchase. SetInApp keeps a copy
 * of the item, and ConfigElements derives the whole look from it, with ShowGifts and ShowDiscount
 * for the badges and the discount's panel. An item is in one of three states: no offer, an offer
 * that is active, or an offer that is not. The price on show and the product that Buy asks for
 * both depend on that state, so their conditions must agree.
 */
#include "economy/coins/coins_shop_element.h"

#include "core/helpers/local_clock.h"
#include "core/helpers/strings.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "economy/coins/coins_popover.h"
#include "engine/render/sprite.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"

namespace glint {
namespace {

/// The icon makes room for a discount's panel, and moves back when it ends.
constexpr float ICON_RISE = 20, ICON_FALL = 30;

// Whole days hide the rest: 2 days and 5 hours gives "+2" and the word for days. Below one day the
// clock form is used, so 3 hours, 5 minutes and 9 seconds gives "03:05:09".
std::string CountdownText(TimeSpan remaining) {
    const auto days = std::chrono::floor<std::chrono::days>(remaining).count();
    if (days >= 1) return fmt::format("+{} {}", days, Localization::Instance()->Get("days"));
    const std::chrono::hh_mm_ss time(remaining);
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

void CoinsShopElementBackground::Describe(TypeBuilder<CoinsShopElementBackground>& type) {
    type.Required("bestValueBGSprite", &CoinsShopElementBackground::bestValueBGSprite)
        .Required("offerBGSprite", &CoinsShopElementBackground::offerBGSprite);
}

void CoinsShopOfferElement::Describe(TypeBuilder<CoinsShopOfferElement>& type) {
    type.Field("parent", &CoinsShopOfferElement::parent)
        .Field("upText", &CoinsShopOfferElement::upText)
        .Field("downText", &CoinsShopOfferElement::downText)
        .Field("oldPrice", &CoinsShopOfferElement::oldPrice)
        .Field("timerText", &CoinsShopOfferElement::timerText);
}

void CoinsShopElement::Describe(TypeBuilder<CoinsShopElement>& type) {
    type.Required("backgroundOptions", &CoinsShopElement::backgroundOptions)
        .Required("icons", &CoinsShopElement::icons)
        .Required("offer1", &CoinsShopElement::offer1)
        .Required("offer2_5", &CoinsShopElement::offer2_5)
        .Required("offer3", &CoinsShopElement::offer3)
        .Required("offer4", &CoinsShopElement::offer4)
        .Required("offer6", &CoinsShopElement::offer6)
        .Required("rim", &CoinsShopElement::rim)
        .Required("icon", &CoinsShopElement::icon)
        .Required("freeCoins", &CoinsShopElement::freeCoins)
        .Required("unlimitedLives", &CoinsShopElement::unlimitedLives)
        .Required("coinsAndLives", &CoinsShopElement::coinsAndLives)
        .Required("bestValueFlag", &CoinsShopElement::bestValueFlag)
        .Required("bestValueParticles", &CoinsShopElement::bestValueParticles)
        .Required("mostPopularFlag", &CoinsShopElement::mostPopularFlag)
        .Required("offerFlag", &CoinsShopElement::offerFlag)
        .Required("highlight", &CoinsShopElement::highlight)
        .Required("coinsText", &CoinsShopElement::coinsText)
        .Required("freeCoinsText", &CoinsShopElement::freeCoinsText)
        .Required("unlimitedLivesText", &CoinsShopElement::unlimitedLivesText)
        .Required("coinsAndLivesCoinsText", &CoinsShopElement::coinsAndLivesCoinsText)
        .Required("coinsAndLivesText", &CoinsShopElement::coinsAndLivesText)
        .Required("priceText", &CoinsShopElement::priceText)
        .Method("Buy", &CoinsShopElement::Buy);
}
GLINT_COMPONENT(CoinsShopElement);

void CoinsShopElement::SetInApp(const InAppConfig& item) {
    _inApp = item;
    ConfigElements();
}

void CoinsShopElement::ConfigElements() {
    StopAllRoutines();
    // A best value item keeps its own rim even while discounted, since its sprite is chosen first.
    rim->SetEnabled(_inApp.bestValue || IsDiscounted());
    rim->sprite = _inApp.bestValue ? backgroundOptions.bestValueBGSprite : backgroundOptions.offerBGSprite;
    bestValueParticles->SetActive(_inApp.bestValue);
    bestValueFlag->SetActive(_inApp.bestValue);
    mostPopularFlag->SetActive(_inApp.mostPopular);
    // Any offer turns the highlight off, even one that is not active; the rim above looks only at
    // active ones.
    highlight->SetActive(_inApp.bestValue && !_inApp.offer);
    coinsText->text = std::to_string(_inApp.coins);
    // An unknown icon name falls back to "icon1". Without the check, operator[] would add an empty
    // entry to the map and the icon would have no sprite.
    icon->sprite = icons[icons.contains(_inApp.icon) ? _inApp.icon : "icon1"];
    // With an active offer or none at all, the item's own price is shown. With an offer that is
    // not active, the old price is shown, and Buy then asks for oldId under the same condition.
    priceText->text = _inApp.offer && !IsDiscounted() ? _inApp.offer->oldFormattedPrice : _inApp.formattedPrice;
    ShowGifts();
    ShowDiscount();
}

// At most one badge shows: coins alone, lives alone, or both together. An item with free coins and
// 2 hours of lives shows only coinsAndLives.
void CoinsShopElement::ShowGifts() {
    const bool givesCoins = !_inApp.freeCoins.empty(), givesLives = _inApp.unlimitedLivesTime > 0;
    const auto showBadge = [&](const Ref<Image>& badge, bool shown) {
        // Best value items lose only the badge's image; whether the badge's object is active
        // depends on `shown` alone.
        badge->SetEnabled(!_inApp.bestValue);
        badge->Object()->SetActive(shown);
    };
    showBadge(freeCoins, givesCoins && !givesLives);
    showBadge(unlimitedLives, givesLives && !givesCoins);
    showBadge(coinsAndLives, givesCoins && givesLives);
    const Ref<Localization> texts = Localization::Instance();
    // The combined badge and the single ones share their texts, so both are filled whichever is
    // visible. The word "free" inside the item's text is swapped for its translation.
    coinsAndLivesCoinsText->text = freeCoinsText->text =
        Strings::Replace(_inApp.freeCoins, "free", texts->GetInPhrase("free"));
    coinsAndLivesText->text = unlimitedLivesText->text =
        fmt::format("+{}{}", _inApp.unlimitedLivesTime, texts->Get("hour_abbr"));
}

void CoinsShopElement::ShowDiscount() {
    // "icon2" and "icon5" share a panel. The keys are views of string literals, which outlive the
    // map.
    const std::map<std::string_view, const CoinsShopOfferElement*> panels = {{"icon1", &offer1},   {"icon2", &offer2_5},
                                                                             {"icon3", &offer3},   {"icon4", &offer4},
                                                                             {"icon5", &offer2_5}, {"icon6", &offer6}};
    // The same fallback as for the sprite, so an unknown name gets the icon and the panel that
    // belong together.
    const CoinsShopOfferElement& panel = *panels.at(panels.contains(_inApp.icon) ? _inApp.icon : "icon1");
    offerFlag->SetActive(IsDiscounted());
    // Switched before the early return, so that configuring a row again after its discount has
    // ended hides the panel.
    panel.parent->SetActive(IsDiscounted());
    if (!IsDiscounted()) return;
    MoveIcon(ICON_RISE);
    panel.upText->text = _inApp.offer->upText;
    // downText is a key to translate, whereas upText is shown as it comes.
    panel.downText->text = Localization::Instance()->Get(_inApp.offer->downText);
    panel.oldPrice->text = _inApp.offer->oldFormattedPrice;
}

void CoinsShopElement::MoveIcon(float up) {
    const Ref<Widget> widget = icon->Get<Widget>();
    // Moves from the present position rather than to a fixed one, so calls add up: two calls with
    // 20 lift the icon by 40.
    widget->SetAnchoredPosition(widget->AnchoredPosition() + Vec2(0, up));
}

void CoinsShopElement::Buy() {
    Action gift;
    if (const int minutes = _inApp.unlimitedLivesTime * 60; minutes > 0) {
        // Runs only once the store has confirmed, so it captures the minutes by value and needs
        // nothing from this row. 2 hours become 120 minutes; with 0 the gift stays empty, and
        // PurchaseDone skips it.
        gift = [minutes] { SaveManager::User().IncreaseProperty("InfiniteLives", minutes, true); };
    }
    const bool oldOffer = _inApp.offer && !IsDiscounted();
    // The row has to sit below a CoinsPopover, as it does when ConfigureElements creates it under
    // scrollContent.
    Object()->GetInParents<CoinsPopover>()->Buy(oldOffer ? _inApp.offer->oldId : _inApp.id, oldOffer, gift);
}

Routine CoinsShopElement::UpdateTimer_c(Ref<Label> timerText) {
    // The test comes before the wait, so an offer that has already ended writes no countdown.
    for (; _inApp.offer && LocalClock::DeviceNow() < _inApp.offer->endTime; co_await Seconds(1)) {
        timerText->text = CountdownText(_inApp.offer->endTime - LocalClock::DeviceNow());
    }
    MoveIcon(-ICON_FALL);
    ConfigElements();
}

}  // namespace glint
