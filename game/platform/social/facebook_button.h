/// The pieces of the interface that stand for the signed-in player.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Image;
class Label;

/// Signs in and out. With no network to sign in to, it hides as soon as it starts.
class FacebookButton final : public Component {
public:
    Ref<Label> buttonText;
    bool deactivateOnLogin = true;

    static void Describe(TypeBuilder<FacebookButton>& type);

    void ButtonClicked() {}
    void Deactivate(bool /*subscribeToLogout*/) { Object()->SetActive(false); }
    void OnUserLoggedIn(bool loggedIn);
    /// Another record has been loaded: leaves a level that it has not reached.
    void UserProgresUpdated();
    void OnUserLoggedOut(bool loggedOut);

private:
    void OnStart() override { Deactivate(false); }
    void OnFrame() override;
};

class FacebookUserAvatarImage final : public Component {
    void OnCreate() override;

    Ref<Image> m_AvatarImage;
};

class FBUserInInitial final : public Component {
public:
    Ref<Label> text;

    static void Describe(TypeBuilder<FBUserInInitial>& type);

    void OnLoginCallback(bool /*loggedIn*/) {}
};

}  // namespace glint
