/*
 * Lets developers act on the running game through its own managers and events: end a game, add
 * points or coins, win levels, wipe the player's data or pick another segment. Describe registers
 * the methods by name for use from a scene. Edits to the user are made on SaveManager::User() and
 * kept by a SaveUser call after them. Wiping and changing the segment end by broadcasting
 * ShowRestartApp.
 */
#include "platform/debug/cheats.h"

#include <limits>

#include "core/bus/messenger.h"
#include "core/events.h"
#include "core/helpers/strings.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "engine/host/application.h"
#include "engine/host/files.h"
#include "engine/host/log.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "flight/events.h"
#include "play/boosters/boosters_manager.h"
#include "play/controller/game_controller.h"
#include "play/modes/game_mode.h"
#include "play/scoring/score_manager.h"
#include "ui/events.h"

namespace glint {
namespace {

constexpr int FREE_POINTS = 10000;
constexpr int UNLOCK_ALL_COINS = 9999;
constexpr int STORM_STEPS = 42;
// Compared with the start of a file's name, so "UserData_7" matches and "MyUserData_7" does not.
// DeleteUser deletes whatever matches, so keep the entries specific.
constexpr std::string_view OUR_FILE_PREFIXES[] = {
    "UserData_", "ConfigUpdated_", "LevelsDataUpdated_", "TranslationsUpdated_", "prefs.json", "glintmoor.log"};

Vec3 AnywhereOnTheBoard() {
    const float x = Random::Range(-5.f, 5.f);
    return {x, Random::Range(5.f, 15.f), 0};
}

}  // namespace

void DebugWinLose::Describe(TypeBuilder<DebugWinLose>& type) {
    type.Field("shockwave", &DebugWinLose::shockwave)
        .Method("Win", &DebugWinLose::Win)
        .Method("Lose", &DebugWinLose::Lose)
        .Method("AddPoints", &DebugWinLose::AddPoints)
        .Method("BranchEffect", &DebugWinLose::BranchEffect)
        .Method("StartArmageddon", &DebugWinLose::StartArmageddon);
}
GLINT_COMPONENT(DebugWinLose);

// Needs a live GameController, as do AddPoints and Lose.
void DebugWinLose::Win() { GameController::instance->Win(nullptr, nullptr); }
void DebugWinLose::AddPoints() { GameController::instance->scoreManager->AddScore(FREE_POINTS); }

void DebugWinLose::Lose() {
    Messenger::Broadcast(events::GameLost, 0, 1.f);
    GameController::instance->gameMode->NoMoreBalls();
}

// Runs as a routine, spread over many frames. Each of the 42 steps waits up to 0.1 s and sets off
// two waves, which makes 84 waves with at most 4.2 s of requested waiting.
Routine DebugWinLose::StartArmageddon() {
    for (int step = 0; step < STORM_STEPS; ++step) {
        co_await Seconds(Random::Range(0.f, 0.1f));
        BoostersManager::Shockwave(nullptr, shockwave, AnywhereOnTheBoard());
        BoostersManager::Shockwave(nullptr, shockwave, AnywhereOnTheBoard());
    }
}

void MoneyDebug::Describe(TypeBuilder<MoneyDebug>& type) {
    type.Required("qty", &MoneyDebug::qty).Method("AddMoney", &MoneyDebug::AddMoney);
}
GLINT_COMPONENT(MoneyDebug);

void MoneyDebug::AddMoney() {
    // Added in 64 bits, so the sum cannot overflow before it is clamped: 2147483000 + 1000 ends as
    // 2147483647, and a sum below zero ends as 0. Text that is no number adds nothing.
    const std::int64_t coins = std::int64_t{SaveManager::User().Coins()} + Strings::ParseInt(qty->text).value_or(0);
    SaveManager::User().SetCoins(static_cast<int>(std::clamp<std::int64_t>(coins, 0, std::numeric_limits<int>::max())));
    SaveManager::Instance()->SaveUser();
}

void UnlockAllLevels::Describe(TypeBuilder<UnlockAllLevels>& type) {
    type.Field("upTo", &UnlockAllLevels::upTo)
        .Method("UnlockLevels", &UnlockAllLevels::UnlockLevels)
        .Method("ReloadScene", &UnlockAllLevels::ReloadScene)
        .Method("DeleteUser", &UnlockAllLevels::DeleteUser);
}
GLINT_COMPONENT(UnlockAllLevels);

void UnlockAllLevels::UnlockLevels() {
    VelmoraUser& user = SaveManager::User();
    // Sets the balance rather than adding to it, and only when every level is being won.
    if (!upTo) user.SetCoins(UNLOCK_ALL_COINS);
    for (const auto& [index, level] : Level::Instance()->levelsData()) {
        // With upTo at 10, main path number 8 is won, as 8 + 1 < 10, while number 9 and the other
        // branches are skipped. Text that is no number counts as 0, so no level from number 0 up
        // is won.
        if (upTo &&
            (index.Branch != LevelIndex::MAIN_PATH || index.Number + 1 >= Strings::ParseInt(upTo->text).value_or(0)))
            continue;
        // The last listed score is given, so each level needs at least one entry in scores.
        user.SetScore(level->codifiedIndex, level->scores.back());
        user.SetStar(level->codifiedIndex, 3);
    }
    SaveManager::Instance()->SaveUser();
    ReloadScene();
}

void UnlockAllLevels::ReloadScene() {
    // Refreshed before the load, so that the scene starts from the new level data.
    Level::Instance()->ReloadLevelsInfo();
    Scenes::Load(Scenes::ActiveName());
}

void UnlockAllLevels::DeleteUser() {
    Preferences::DeleteAll();
    // The data folder is the player's to choose and may hold files that are not ours.
    const std::string& folder = Application::DataFolder();
    // Without a data folder there is nothing to list, and the loop is skipped.
    for (const std::string& file : folder.empty() ? std::vector<std::string>() : Files::List(folder)) {
        // For "data/UserData_7" the name starts after the slash. With no slash, rfind gives npos,
        // and npos + 1 wraps to 0, which keeps the whole string.
        const std::string_view name = std::string_view(file).substr(file.rfind('/') + 1);
        const auto isOurs = [&](std::string_view prefix) { return name.starts_with(prefix); };
        if (std::ranges::any_of(OUR_FILE_PREFIXES, isOurs)) Files::Delete(file);
    }
    // The broadcasts sit in the callback, so listeners hear of the change only when SaveManager
    // calls back.
    SaveManager::Instance()->DeleteUser([] {
        Messenger::Broadcast(events::UserProgresUpdated);
        Messenger::Broadcast(events::ShowRestartApp);
    });
}

void ChangeSegments::Describe(TypeBuilder<ChangeSegments>& type) {
    type.Required("ActualSegmentText", &ChangeSegments::ActualSegmentText)
        .Required("SelectedSegmentText", &ChangeSegments::SelectedSegmentText)
        .Method("SelectNextSegment", &ChangeSegments::SelectNextSegment)
        .Method("Change", &ChangeSegments::Change);
}
GLINT_COMPONENT(ChangeSegments);

void ChangeSegments::OnStart() {
    // This override replaces the base method, so the gate has to be called by hand; the same holds
    // for QualityLabel.
    DebugElement::OnStart();
    SegmentChosen = AppConfig::Instance()->SegmentChosen;
    SelectedSegmentText->text = EnumName(SegmentChosen);
    ActualSegmentText->text = "Current Segment: " + SelectedSegmentText->text;
}

// Steps through S0 to SF and wraps back to S0; a value outside that range stays put. It relies on
// the enumerators being consecutive. Nothing is stored until Change.
void ChangeSegments::SelectNextSegment() {
    if (SegmentChosen == Segment::SF) {
        SegmentChosen = Segment::S0;
    } else if (SegmentChosen >= Segment::S0 && SegmentChosen < Segment::SF) {
        SegmentChosen = static_cast<Segment>(static_cast<int>(SegmentChosen) + 1);
    }
    SelectedSegmentText->text = EnumName(SegmentChosen);
}

void ChangeSegments::Change() {
    // Stored as a number, so renumbering Segment would alter the meaning of a saved choice.
    Preferences::SetInt("ActualSegment", static_cast<int>(SegmentChosen));
    Messenger::Broadcast(events::ShowRestartApp);
}

GLINT_COMPONENT(UndoOnDemand);

void UndoOnDemand::OnFrame() {
    if (!Input::KeyPressed(CharacterKey('u'))) return;
    Log::Info("Undo");
    Messenger::Broadcast(events::PowerUpSelected, PowerUpType::UNDO);
}

}  // namespace glint
