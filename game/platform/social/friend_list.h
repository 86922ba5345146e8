/// The list from which friends are picked. No network fills it, so it only ever says that there are none.
#pragma once

#include "core/player/facebook_user.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

class Label;
class Toggle;

/// One row.
class FBFriendProxy final : public Component {
public:
    Ref<Label> NameText;
    // IsSelected reads this without a check, so it must be assigned before a row is asked.
    Ref<Toggle> SelectedToggle;

    static void Describe(TypeBuilder<FBFriendProxy>& type);

    bool IsSelected() const;
};

class FacebookSelectableFriendList : public Component {
public:
    enum class ListType { ALL_FRIENDS, APP_FRIENDS, INVITABLE_FRIENDS };

    // Change it through SetListType once the list is up: a direct write does not reload.
    ListType friendsToShow = ListType::ALL_FRIENDS;
    Ref<SceneObject> FB_FriendsParentPanel;
    Template FB_FriendUI_Prefab;
    Ref<SceneObject> SearchInputField, NoFriendsText, FacebookButton, SelectAllToggle;

    static void Describe(TypeBuilder<FacebookSelectableFriendList>& type);

    virtual void AddFriend(const FacebookUser& user);
    virtual void DelFriend(const FacebookUser& user);
    virtual void SetListType(ListType type);
    virtual void ReloadList();
    virtual void ShowNoFriends(bool force);

    // Shows the text even when the list has entries.
    void FilterList() { ShowNoFriends(true); }
    void CreateFriend(const FacebookUser& /*user*/) {}
    // The outcome is ignored here and in the next handler; the text follows m_friendList alone.
    void OnHandleFriends(bool /*succeeded*/) { ShowNoFriends(false); }
    void OnHandleInvitableFriends(bool /*succeeded*/) { ShowNoFriends(false); }
    // Logging in also drops the selection, since a reload clears it.
    void OnUserLoggedIn() { ReloadList(); }
    void OnUserLoggedOut(bool loggedOut);

protected:
    void OnCreate() override;
    void OnStart() override { ReloadList(); }
    void OnFrame() override;

    // Its size decides the no-friends text and, compared with the selection, the state of
    // SelectAllToggle.
    std::vector<Ref<FBFriendProxy>> m_friendList;
    // AddFriend keeps this to one entry for each FBUserID.
    std::vector<FacebookUser> m_selectedFriends;
    std::vector<std::string> m_excludeIds;
};

}  // namespace glint
