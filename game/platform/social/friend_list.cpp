/*
 * Keeps a picker of friends: the rows on screen, the users selected among them and the text that
 * says there are none. Start, log in, log out and a change of list type all lead to a reload,
 * which destroys the rows, empties both lists and then sets the text by whether the list is empty.
 * Users are told apart by their id alone.
 */
#include "platform/social/friend_list.h"

#include "engine/host/log.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"

namespace glint {

void FBFriendProxy::Describe(TypeBuilder<FBFriendProxy>& type) {
    type.Field("NameText", &FBFriendProxy::NameText).Field("SelectedToggle", &FBFriendProxy::SelectedToggle);
}
GLINT_COMPONENT(FBFriendProxy);

bool FBFriendProxy::IsSelected() const { return SelectedToggle->IsOn(); }

void FacebookSelectableFriendList::Describe(TypeBuilder<FacebookSelectableFriendList>& type) {
    using List = FacebookSelectableFriendList;
    type.Field("friendsToShow", &List::friendsToShow)
        .Field("FB_FriendsParentPanel", &List::FB_FriendsParentPanel)
        .Field("FB_FriendUI_Prefab", &List::FB_FriendUI_Prefab)
        .Field("SearchInputField", &List::SearchInputField)
        .Field("NoFriendsText", &List::NoFriendsText)
        .Field("FacebookButton", &List::FacebookButton)
        .Field("SelectAllToggle", &List::SelectAllToggle)
        .Method("SetListType", &List::SetListType)
        .Method("FilterList", &List::FilterList);
}
GLINT_COMPONENT(FacebookSelectableFriendList);

void FacebookSelectableFriendList::OnCreate() {
    // A missing reference is only logged, and the component carries on without it.
    if (!FB_FriendsParentPanel) {
        Log::Error("[FacebookSelectableFriendList] - Awake: Please assign the Panel to contains the friends");
    }
    if (!FB_FriendUI_Prefab) Log::Error("[FacebookSelectableFriendList] - Awake: Please assign the User UI Prefab");
}

void FacebookSelectableFriendList::OnFrame() {
    if (SelectAllToggle) SelectAllToggle->SetActive(m_selectedFriends.size() == m_friendList.size());
}

void FacebookSelectableFriendList::AddFriend(const FacebookUser& user) {
    // A user whose id is already selected is not added again, so the first copy stays, even if the
    // new one differs in other fields.
    const auto selected = std::ranges::find(m_selectedFriends, user.FBUserID, &FacebookUser::FBUserID);
    if (selected == m_selectedFriends.end()) m_selectedFriends.push_back(user);
}

void FacebookSelectableFriendList::DelFriend(const FacebookUser& user) {
    std::erase_if(m_selectedFriends, [&](const FacebookUser& selected) { return selected.FBUserID == user.FBUserID; });
}

void FacebookSelectableFriendList::SetListType(ListType type) {
    // The new type is stored before the reload, which reads it. Setting the type already in force
    // does nothing, so the selection survives.
    if (std::exchange(friendsToShow, type) != type) ReloadList();
}

void FacebookSelectableFriendList::ReloadList() {
    // The rows are found by searching the children, not through m_friendList, so a row that was
    // never entered in the list goes too.
    for (const Ref<FBFriendProxy>& row : Object()->GetAllInChildren<FBFriendProxy>(Search::All)) {
        if (row) DestroyNow(row->Object());
    }
    // The lists are emptied before the text is updated, because ShowNoFriends looks at
    // m_friendList. Its false therefore still shows the text here.
    m_friendList.clear();
    m_selectedFriends.clear();
    ShowNoFriends(false);
    if (FacebookButton) FacebookButton->SetActive(false);
    if (friendsToShow == ListType::APP_FRIENDS) return;
    OnHandleFriends(false);
    OnHandleInvitableFriends(false);
}

void FacebookSelectableFriendList::ShowNoFriends(bool force) {
    // True shows the text whatever the list holds; false leaves it to the list, so that a single
    // entry hides it.
    if (NoFriendsText) NoFriendsText->SetActive(force || m_friendList.empty());
}

void FacebookSelectableFriendList::OnUserLoggedOut(bool loggedOut) {
    if (loggedOut) ReloadList();
}

}  // namespace glint
