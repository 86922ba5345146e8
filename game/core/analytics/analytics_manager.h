/// The one place to which the game reports what the player does. Every event is dropped: nothing leaves the device.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"

namespace glint {

class AnalyticsWrapper;
// A declaration is enough, since the events take only pointers to it and never look inside.
struct LevelData;

// The event methods have empty bodies, so a call reads none of its arguments and does the same
// before `Initialize` as after it.
class AnalyticsManager final : public Singleton<AnalyticsManager> {
public:
    using Text = std::string_view;

    static constexpr const char* REWARD_LOCATION = "Saga Map";
    // The leading space is part of the value: put straight after a number it reads "5 Gold Coins",
    // and a comparison must include it.
    static constexpr const char* ITEM_NAME = " Gold Coins";
    static constexpr const char* SEND_RECEIVE_LOCATION = "Saga Map Messages";

    /// Levels started since the player last ran out of lives.
    int gameStartCounter = 0;
    /// Whether this run's first loading time has been reported.
    bool mainLoading = false;
    // `OnStart` clears it outside a debug build. It governs only the message of a successful
    // `Initialize`, not the warnings and errors.
    bool enableLogs = true;
    // Set once a wrapper has been accepted, and not set back by this class.
    bool initialized = false;
    int lastLevelDataCodifiedIndex = -1;
    std::string levelName;

    // A second wrapper replaces the first after a warning.
    void Initialize(Ref<AnalyticsWrapper> wrapper);

// The parameter names are the events' schema.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
    void PlayerInfo() {}
    void UserInfo() {}
    // The texts are views, so a body that kept one beyond the call would have to copy it.
    void InAppCurrencyAction(Text player_id, float amount, Text item, int quantity, Text context, Text action,
                             float balance, Text type, int level, Text currency) {}
    void GameAction(Text context, Text action, Text type, Text message, int level, Text player_id) {}
    void PaymentAction(Text currency, Text locale, Text amount_paid, Text item, int quantity, Text type, Text context,
                       int level) {}
    void FailedReceipt(Text itemId, Text receiptId, int errorCode) {}
    void TestAB(Text testABName) {}
    void Timing(Text context, Text location, Text elapsed_time, Text path_name, Text result) {}
    void PageView(Text location, Text page_url, Text message) {}
    void NavigationAction(Text button_pressed, Text from_location, Text to_location, Text target_url) {}
    // The level events take the level itself, where the wrapper's methods take text for it. The
    // pointer is not followed, so null is accepted.
    void LevelStarted(const LevelData* level) {}
    void LevelFinishedSuccess(const LevelData* level, Text remainingMoves) {}
    void LevelFinishedFail(const LevelData* level, Text completedPercentaje) {}
    void LevelQuit(const LevelData* level, Text completedPercentaje) {}
    void LevelRetry(const LevelData* level) {}
    void UsePowerup(const LevelData* level, Text powerups) {}
    void EarnPowerup(const LevelData* level, Text powerups) {}
    void DailyReward(Text rewardItemName) {}
    void OutOfLives(const LevelData* level) {}
    void SendFacebookMessage(Text sentItem) {}
    void ReceiveFacebookMessage(Text receivedItem) {}
    // This one has no counterpart in `AnalyticsWrapper`.
    void LogFTUE(Text ftueEvent) {}
    void CompleteTutorialStep(Text tutorialStep) {}
    void SendInviteUnlockSocialGate(const LevelData* previousLevel, Text fbFriendId) {}
    void PaidUnlockSocialGate(const LevelData* previousLevel) {}
    void ReceiveHelpUnlockSocialGate(const LevelData* previousLevel, Text fbFriendId) {}
    void SendFacebookHeart(const LevelData* level, Text fbFriendId) {}
    void ReceiveFacebookHeart(const LevelData* level, Text fbFriendId) {}
    void SendFacebookInvitation(const LevelData* level, Text fbFriendId) {}
    // A separate event from `SendFacebookInvitation`, one letter apart. Both take the same
    // arguments, so the compiler cannot catch a mix-up.
    void SentFacebookInvitation(const LevelData* level, Text fbFriendId) {}
    void Rebounds(const LevelData* level, Text rebounds) {}
    void SpecialShots(const LevelData* level, Text specialShots) {}
    void Slides(const LevelData* level, Text slides) {}
    void UsedBoosters(const LevelData* level, Text booster_name) {}
    void EarnedBoosters(const LevelData* level, Text booster_name) {}
    // The level comes last here, not first as in the other events that take one along with other
    // arguments.
    void SpendMoney(float amount, Text itemName, const LevelData* level) {}
#pragma GCC diagnostic pop

private:
    void OnCreate() override;
    void OnStart() override;

    // Read only to notice a second `Initialize`.
    Ref<AnalyticsWrapper> analytics;
};

}  // namespace glint
