/// What an analytics back end would implement. The game ships without one.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace glint {

// Every method is pure, so a back end must implement the whole set before it can be created, and a
// changed signature must be changed there too. The texts are views: an implementation that queues
// its events has to copy them first.
class AnalyticsWrapper : public Component {
public:
    using Text = std::string_view;

    // The manager's `PlayerInfo` takes no arguments, so whoever forwards it has to gather these
    // balances and the score.
    virtual void PlayerInfo(Text player_id, int superaim_balance, int sunblast_balance, int boosterspack_balance,
                            int goldcoins_balance, Text score) = 0;
    virtual void UserInfo(Text user_id, Text user_id_domain) = 0;
    // Six of the ten parameters are text, so two that are swapped by mistake still compile.
    virtual void InAppCurrencyAction(Text player_id, float amount, Text item, int quantity, Text context, Text action,
                                     float balance, Text type, int level, Text currency) = 0;
    virtual void GameAction(Text context, Text action, Text type, Text message, int level, Text player_id) = 0;
    virtual void PaymentAction(Text currency, Text locale, Text amount_paid, Text item, int quantity, Text type,
                               Text context, int level) = 0;
    virtual void FailedReceipt(Text itemId, Text receiptId, int errorCode) = 0;
    // The manager's event carries only the name; the two numbers have to come from elsewhere.
    virtual void TestAB(Text testABName, int control, int variant) = 0;
    virtual void Timing(Text context, Text location, Text elapsed_time, Text path_name, Text result) = 0;
    virtual void PageView(Text location, Text page_url, Text message) = 0;
    virtual void NavigationAction(Text button_pressed, Text from_location, Text to_location, Text target_url) = 0;
    // The type is a text of its own, while the manager's event has just the level to take it from.
    virtual void LevelStarted(Text level, Text levelType) = 0;
    virtual void LevelFinishedSuccess(Text level, Text remainingMoves) = 0;
    virtual void LevelFinishedFail(Text level, Text completedPercentaje) = 0;
    virtual void LevelQuit(Text level, Text completedPercentaje) = 0;
    virtual void LevelRetry(Text level) = 0;
    virtual void UsePowerup(Text level, Text powerups) = 0;
    virtual void EarnPowerup(Text level, Text powerups) = 0;
    // The location comes first and the item second, and only the order tells them apart. The
    // manager's event passes the item alone.
    virtual void DailyReward(Text rewardLocation, Text rewardItemName) = 0;
    virtual void OutOfLives(Text level) = 0;
    virtual void SendFacebookMessage(Text sentLocation, Text sentItem) = 0;
    virtual void ReceiveFacebookMessage(Text receiveLocation, Text receivedItem) = 0;
    virtual void CompleteTutorialStep(Text tutorialStep) = 0;
    virtual void SendInviteUnlockSocialGate(Text previousLevel, Text fbFriendId) = 0;
    virtual void PaidUnlockSocialGate(Text previousLevel) = 0;
    virtual void ReceiveHelpUnlockSocialGate(Text previousLevel, Text fbFriendId) = 0;
    virtual void SendFacebookHeart(Text level, Text fbFriendId) = 0;
    virtual void ReceiveFacebookHeart(Text level, Text fbFriendId) = 0;
    virtual void SendFacebookInvitation(Text level, Text fbFriendId) = 0;
    virtual void SentFacebookInvitation(Text level, Text fbFriendId) = 0;
    virtual void Rebounds(Text level, Text rebounds) = 0;
    virtual void SpecialShots(Text level, Text specialShots) = 0;
    virtual void Slides(Text level, Text slides) = 0;
    virtual void UsedBoosters(Text level, Text booster_name) = 0;
    virtual void EarnedBoosters(Text level, Text booster_name) = 0;
    // The amount is a whole number here and a `float` in the manager's event: passed on as it is,
    // 4.99 would arrive as 4.
    virtual void SpendMoney(int amount, Text itemName, Text level) = 0;
};

}  // namespace glint
