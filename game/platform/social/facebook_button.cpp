/*
 * Keeps the sign-in button and the screen in step with the player's session. The label is
 * refreshed each frame, while the login, progress and logout handlers close the loading screen,
 * hide or show the button and reset the special offer.
 */
#include "platform/social/facebook_button.h"

#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "core/scene_names.h"
#include "economy/offers/special_offers.h"
#include "engine/host/log.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "platform/social/facebook_manager.h"
#include "ui/events.h"
#include "ui/overlay/overlay.h"

namespace glint {

void FacebookButton::Describe(TypeBuilder<FacebookButton>& type) {
    type.Required("buttonText", &FacebookButton::buttonText)
        .Field("deactivateOnLogin", &FacebookButton::deactivateOnLogin)
        .Method("ButtonClicked", &FacebookButton::ButtonClicked);
}
GLINT_COMPONENT(FacebookButton);

void FacebookButton::OnFrame() {
    // Asking every frame keeps the text right without relying on a login event, and also follows a
    // change of language.
    buttonText->text = Localization::Instance()->Get(VelmoraPindroFacebookManager::IsUserLogged() ? "facebook_logout"
                                                                                                  : "facebook_login");
}

void FacebookButton::OnUserLoggedIn(bool) { Messenger::Broadcast(events::CloseLoading, nullptr); }

void FacebookButton::UserProgresUpdated() {
    // If level 20 is open and the loaded record reaches only 12, the player is sent to the map. A
    // level equal to the maximum stays open.
    if (Scenes::ActiveName() == GAME_SCENE &&
        Level::Instance()->SelectedLevel().number > SaveManager::User().MaxLevel()) {
        return Overlay::Instance()->LoadLevel(MAP_SCENE);
    }
    Messenger::Broadcast(events::CloseLoading, nullptr);
    if (deactivateOnLogin) Deactivate(true);
    SpecialOffers::ResetSpecialOffer();
}

void FacebookButton::OnUserLoggedOut(bool) {
    // Undoes Deactivate, so the player can sign in again.
    Object()->SetActive(true);
    SpecialOffers::ResetSpecialOffer();
}

GLINT_COMPONENT(FacebookUserAvatarImage);

void FacebookUserAvatarImage::OnCreate() {
    m_AvatarImage = Get<Image>();
    // A missing image is only logged, so the reference may stay null.
    if (!m_AvatarImage) Log::Error("Please Add an Image component!");
}

void FBUserInInitial::Describe(TypeBuilder<FBUserInInitial>& type) { type.Field("text", &FBUserInInitial::text); }
GLINT_COMPONENT(FBUserInInitial);

}  // namespace glint
