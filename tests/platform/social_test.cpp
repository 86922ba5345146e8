/*
 * Checks the social code without a network: the object type's name for each environment, and a
 * friend list that has nobody to show.
 */
#include "core/config/app_config.h"
#include "platform/social/facebook_manager.h"
#include "platform/social/friend_list.h"
#include "tests/support/services_test.h"

namespace glint {
namespace {

using SocialTest = ServicesTest;

TEST_F(SocialTest, TheNetworksNamesFollowTheEnvironment) {
    const std::pair<int, const char*> cases[] = {
        {0, "glintmoor:level"}, {1, "glintmoordev:level"}, {2, "Environment not recognized"}};
    for (const auto& [environment, name] : cases) {
        // The name follows the setting at each call, without a restart; an unknown environment
        // gives a message in place of a name.
        AppConfig::Instance()->ENVIRONMENT = static_cast<EnvironmentType>(environment);
        EXPECT_EQ(VelmoraPindroFacebookManager::LevelObjectType(), name);
    }
}

TEST_F(SocialTest, TheFriendListDropsItsRowsAndSaysThatThereAreNoFriends) {
    ExpectError("Please assign the User UI Prefab");
    // The "." makes the list its own rows' parent. Only children with an FBFriendProxy are
    // dropped, even inactive ones, so the notice and the button survive.
    const auto list = Build(R"({"name": "Friends", "components": {"FacebookSelectableFriendList": {
        "FB_FriendsParentPanel": ".", "NoFriendsText": "None", "FacebookButton": "SignIn"}}, "children": [
        {"name": "None", "active": false}, {"name": "SignIn"},
        {"name": "Row", "active": false, "components": {"FBFriendProxy": {}}}]})");
    RunFrames();
    EXPECT_TRUE(list->Find("None")->IsActive());
    EXPECT_FALSE(list->Find("SignIn")->IsActive());
    EXPECT_FALSE(list->Find("Row"));
}

}  // namespace
}  // namespace glint
