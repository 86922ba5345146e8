/*
 * Checks the player record: its JSON form, the tracking of changes, grants by name, the filling in
 * of stars and the merging with a second record. The tests change the record held by SaveManager,
 * which the fixture first resets to a new one under an empty configuration, so the expected
 * numbers follow from the defaults. Where a second record is needed, it stands for the remote side
 * and is a plain local object.
 */
#include "core/config/special_offer.h"
#include "engine/host/preferences.h"
#include "tests/support/services_test.h"

namespace glint {
namespace {

class PlayerRecordTest : public ServicesTest {
protected:
    PlayerRecordTest() {
        AppConfig::Instance()->ParseConfig("{}");
        // The member is a reference, so this writes a new record into the one SaveManager holds
        // instead of rebinding it. The configuration is emptied first so that the new record
        // starts from the built-in defaults.
        user = VelmoraUser();
    }

    VelmoraUser& user = SaveManager::User();
};

TEST_F(PlayerRecordTest, ReadsBackAllThatItWrites) {
    const std::string text =
        R"({"FBUserID":"a\"b","Name":"Player","Score":0,"UserPrefs":{"string_z":"[1]","int_a":7},"PendingTransactions":["t"],)"
        R"("Coins":-4,"Lives":2,"Keys":3,"WaitTime":"99","FlurriksPowerUps":11,"SuperAimPowerUps":12,"UndoPowerUps":13,)"
        R"("BoostersPackPowerUps":14,"SunBlastPowerUps":15,"FireballPowerUps":16,"GrowingBallPreLevelPowerUps":17,)"
        R"("DoubleBallPreLevelPowerUps":18,"FireballPreLevelPowerUps":19,"WheelTime":500,"Progress":"2,900;65537,5;1,7;",)"
        R"("ProgressPrefs": {"int_b":"x"},"Stars":"2,3;","LastSave":63900000000000})";
    const VelmoraUser read = VelmoraUser::FromJson(text).value();
    // The text is compared byte for byte, so the order of the members, the unsorted scores and
    // even the space after "ProgressPrefs": belong to the format.
    EXPECT_EQ(read.ToJson(true, true), text);
    EXPECT_FALSE(read.IsDirty());
    // 65537 is level 1 of branch 1 (65536 + 1), so it does not count towards the furthest level of
    // the main line.
    EXPECT_EQ(read.MaxLevel(), 2);
    EXPECT_EQ(read.PowerUps(PowerUpType::UNDO), 13);
    EXPECT_EQ(read.GetIntUserPref("a"), 7);
    EXPECT_EQ(read.GetIntProgressPref("b", -1), -1);
    EXPECT_EQ(CountLogged("Error parsing int pref: b. Returning default value.  -> "), 1);
}

TEST_F(PlayerRecordTest, OneBadMemberFailsTheWholeRead) {
    ExpectError("");
    for (const char* bad :
         {"[]", R"({"Coins":1.5})", R"({"Lives":"7"})", R"({"Progress":7})", R"({"Progress":"1,100,5;"})",
          R"({"Progress":"1;"})", R"({"Stars":"1,1;1,2;"})", R"({"NewUser":"maybe"})"})
        EXPECT_FALSE(VelmoraUser::FromJson(bad)) << bad;

    // These oddities are forgiven: the stored name is ignored, the empty entry between two
    // semicolons is skipped, unusable times and preferences give way to defaults, and NewUser is
    // read without regard to case or surrounding spaces.
    const auto lenient =
        VelmoraUser::FromJson(
            R"({"Name":"X","Progress":"1,100;;2,200;","WheelTime":"soon","WaitTime":1.5,"UserPrefs":3,"NewUser":" TRUE "})")
            .value();
    EXPECT_EQ(std::tuple(lenient.Name, lenient.Coins(), lenient.NumScores(), lenient.WheelTime(), lenient.WaitTime(),
                         lenient.IsNewUser),
              std::tuple("Player", 100, 2, 1, "0", true));
}

TEST_F(PlayerRecordTest, SettersKeepTheBooks) {
    user.SetScore(1, 900);
    user.SetIntProgressPref("seen", 1);
    user.CleanDirtyProperties();
    // A lower score does not replace a better one, and storing a value that is already there, such
    // as the default 100 coins, leaves the record clean.
    user.SetScore(1, 500);
    user.SetIntProgressPref("seen", 1);
    user.SetCoins(100);
    EXPECT_FALSE(user.IsDirty());

    // Going from 100 to 60 counts 40 coins as spent, while the rise to 80 takes nothing back. The
    // negative power-up count is held at 0.
    user.SetCoins(60);
    user.SetCoins(80);
    user.SetPowerUps(PowerUpType::UNDO, -5);
    EXPECT_EQ(CountBroadcasts("CoinsUpdated"), 2);
    EXPECT_EQ(
        user.ToJson(false, false),
        R"({"FBUserID":"","Name":"Player","Score":0,"UserPrefs":{"int_spentCoins":"40"},"PendingTransactions":[],)"
        R"("Coins":80,"UndoPowerUps":0,"LastSave":0})");

    VelmoraUser remote;
    remote.SetCoins(1000);
    // The change is carried over, not the value: 80 is 20 less than the 100 at the last clean
    // state, so 1000 becomes 980. The record passed in is itself changed.
    EXPECT_EQ(user.ModifyDirtyProperties(remote).Coins(), 980);
    EXPECT_EQ(remote.PowerUps(PowerUpType::UNDO), 0);
}

TEST_F(PlayerRecordTest, GrantsGoByName) {
    EXPECT_FALSE(user.IncreaseProperty("FireballPowerups", 1, false));
    EXPECT_TRUE(user.IncreaseProperty(GrantName(SpecialOfferElements::FireballPowerups), 2, false));
    EXPECT_EQ(user.PowerUps(PowerUpType::FIREBALL), 5);
    EXPECT_EQ(CountBroadcasts("PowerUpsAdded"), 1);

    user.SetLives(3);
    // Three more lives would make six, above the limit of five, so none are added and coins are
    // paid instead: 3 * 40 / 5 = 24. Two more fit exactly and are granted as lives.
    user.IncreaseProperty("Lives", 3, true);
    EXPECT_EQ(std::pair(user.Lives(), user.Coins()), std::pair(3, 124)) << "too many: paid at a fifth of 40 each";
    user.IncreaseProperty("Lives", 2, true);
    EXPECT_EQ(std::pair(user.Lives(), user.Coins()), std::pair(5, 124));

    user.IncreaseProperty("InfiniteLives", 90, false);
    // The grant is in minutes and the stored end in seconds: 90 * 60 = 5400.
    EXPECT_EQ(Preferences::GetInt("infinite_lives_expiration"),
              AppConfig::Instance()->TotalSecondsFromBaseDate() + 5400);
}

TEST_F(PlayerRecordTest, StarsAreFilledOnlyWhenTheCountsDiffer) {
    user.SetScores("1,99999999;");
    user.SetStars("7,2;");
    // One score and one star entry count as equal even though they belong to different levels, so
    // nothing is rebuilt. A second score makes the counts differ, and the stars are then worked
    // out anew from the scores, which drops level 7.
    EXPECT_FALSE(user.FillStars());
    user.SetScore(9999, 5);
    EXPECT_TRUE(user.FillStars());
    EXPECT_EQ(user.Stars(), "1,3;9999,1;");
}

TEST_F(PlayerRecordTest, MergingPreferencesKeepsTheBetterOfEach) {
    VelmoraUser remote;
    remote.SetUserPrefs(
        R"({"int_a":"10","int_b":"1","string_WheelSpins":"[1,9]","string_c":"theirs","float_d":"0.5"})");
    remote.SetProgressPrefs(R"({"int_RoadblockWaitTime":"50","int_x":"2","int_y":"2"})");
    user.SetUserPrefs(R"({"int_a":"9","int_b":"2","string_WheelSpins":"[8]","string_c":"ours"})");
    user.SetIntProgressPref("x", 1);
    user.MergeUserPrefsWithUser(remote);
    user.MergeProgressPrefsWithUser(remote);
    // Integers are compared as numbers, so 10 beats 9 although it sorts lower as text. An ordinary
    // string keeps the local value, and keys known only to the other side are added.
    EXPECT_EQ(user.UserPrefs(),
              R"({"int_a":"10","int_b":"2","string_WheelSpins":"[1,9]","string_c":"ours","float_d":"0.5"})");
    // Progress follows other rules: the local x stays although the remote one is higher, and the
    // road block wait comes out as -1 instead of the remote 50.
    EXPECT_EQ(user.ProgressPrefs(), R"({"int_x":"1","int_RoadblockWaitTime":"-1","int_y":"2"})");
}

}  // namespace
}  // namespace glint
