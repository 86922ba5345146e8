/// One pack in the coin shop.
#pragma once

#include "core/config/store_records.h"
#include "engine/render/assets.h"
#include "engine/scene/component.h"

namespace glint {

class Image;
class Label;

struct CoinsShopElementBackground {
    SpritePtr bestValueBGSprite, offerBGSprite;

    static void Describe(TypeBuilder<CoinsShopElementBackground>& type);
};

/// The panel that announces a discount.
struct CoinsShopOfferElement {
    Ref<SceneObject> parent;
    Ref<Label> upText, downText, oldPrice, timerText;

    static void Describe(TypeBuilder<CoinsShopOfferElement>& type);
};

/// "icon1" to "icon6", by the names that store items use.
using CoinsShopElementIcon = std::map<std::string, SpritePtr>;

class CoinsShopElement final : public Component {
public:
    CoinsShopElementBackground backgroundOptions;
    CoinsShopElementIcon icons;
    /// Each fits the icons whose numbers it bears.
    CoinsShopOfferElement offer1, offer2_5, offer3, offer4, offer6;
    Ref<Image> rim, icon, freeCoins, unlimitedLives, coinsAndLives;
    Ref<SceneObject> bestValueFlag, bestValueParticles, mostPopularFlag, offerFlag, highlight;
    Ref<Label> coinsText, freeCoinsText, unlimitedLivesText, coinsAndLivesCoinsText, coinsAndLivesText, priceText;

    static void Describe(TypeBuilder<CoinsShopElement>& type);

    const InAppConfig& inApp() const { return _inApp; }
    void SetInApp(const InAppConfig& item);
    void ConfigElements();
    void Buy();
    /// Counts down to the end of the discount, and then takes it off the row.
    Routine UpdateTimer_c(Ref<Label> timerText);

private:
    bool IsDiscounted() const { return _inApp.offer && _inApp.offer->IsOfferActive(); }
    void ShowGifts();
    void ShowDiscount();
    void MoveIcon(float up);

    InAppConfig _inApp;
};

}  // namespace glint
