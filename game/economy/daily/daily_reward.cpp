/*
 * Decides from the calendar whether a daily reward is due, and shows its dialog according to a
 * result. The controller asks the model's CheckDate when created and removes itself if nothing is
 * due; otherwise it waits for the cover animation to end and then takes the model's result, or
 * connects to the signal for a later one. The signal and the time of the last result live in a
 * World service, apart from both components.
 */
#include "economy/daily/daily_reward.h"

#include "core/bus/messenger.h"
#include "core/player/save_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/host/log.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "map/events.h"
#include "play/dialogs/popover.h"
#include "ui/dialogs/ui_controller.h"

namespace glint {
namespace {

constexpr float SECONDS_BETWEEN_SHOWINGS = 2;

/// What outlasts a scene.
struct DailyState {
    // Kept apart from the model, so that connections do not hang on one particular model, which is
    // destroyed after an error or a collected reward.
    Signal<DailyRewardModel::ResultCheck> onChecked;
    std::optional<float> lastCheck;
};

}  // namespace

GLINT_COMPONENT(DailyRewardModel);

Ref<DailyRewardModel> DailyRewardModel::Instance() {
    return instance ? instance : SceneObject::Create("DailyRewardModel")->Add<DailyRewardModel>();
}

Signal<DailyRewardModel::ResultCheck>& DailyRewardModel::OnChecked() { return World::Service<DailyState>().onChecked; }

void DailyRewardModel::OnCreate() {
    // A second model removes its own object and leaves the first one registered.
    if (instance) return Destroy(Object());
    instance = this;
}

// Compares whole days since baseDate. If today is 12, a stored 10 makes a reward due and sets
// nowDaysChecked to 12, and a stored 12 does not. A stored 15 is rewritten to 12, so day 13 can be
// due again. A due day is not stored here, so asking again gives the same answer until the reward
// is collected.
bool DailyRewardModel::CheckDate(DateTime currentDate) {
    const int today = static_cast<int>(std::chrono::duration_cast<std::chrono::days>(currentDate - baseDate).count());
    const int stored = SaveManager::User().GetIntUserPref(LAST_DAY_KEY);
    if (stored < today) nowDaysChecked = today;
    if (stored > today) SaveManager::User().SetIntUserPref(LAST_DAY_KEY, today);
    return stored < today;
}

void DailyRewardModel::SetResult(ResultCheck checked) {
    // Stored before it is sent, so a controller whose cover animation ends later can still read it
    // through Result().
    result = checked;
    OnChecked().Emit(checked);
}

void DailyRewardModel::UpdateValuesRewardSuccess() {
    // Needs an earlier CheckDate that returned true on this same model, because nowDaysChecked is
    // 0 until then.
    SaveManager::User().SetIntUserPref(LAST_DAY_KEY, nowDaysChecked);
    Destroy(Object());
}

void DailyRewardController::Describe(TypeBuilder<DailyRewardController>& type) {
    type.Field("minutesToCheck", &DailyRewardController::minutesToCheck)
        .Field("successPanel", &DailyRewardController::successPanel)
        .Method("AcceptDailyRewardSuccessPopup", &DailyRewardController::AcceptDailyRewardSuccessPopup);
}
GLINT_COMPONENT(DailyRewardController);

void DailyRewardController::OnCreate() {
    const std::optional<float> lastCheck = World::Service<DailyState>().lastCheck;
    // With the default of 10 minutes, a result up to 600 seconds old counts as recent. Before the
    // first result lastCheck is empty, and nothing counts as recent.
    const bool checkedLately = lastCheck && Time::Now() - *lastCheck <= minutesToCheck * 60;
    // CheckDate stands first so that it runs in either case, and with it the correction of a
    // stored day that lies ahead.
    if (!DailyRewardModel::Instance()->CheckDate(LocalClock::Now()) || checkedLately) Destroy(Object());
}

void DailyRewardController::OnStart() {
    Messenger::AddListener(events::CoverAnimationEnded, this, &DailyRewardController::OnCoverAnimationEnded);
}

void DailyRewardController::OnCoverAnimationEnded() {
    // A result that came during the animation has already been sent, so connecting alone would
    // miss it.
    if (const auto result = DailyRewardModel::Instance()->Result()) return React(*result);
    DailyRewardModel::OnChecked().Connect(this, &DailyRewardController::React);
}

void DailyRewardController::React(DailyRewardModel::ResultCheck result) {
    // Noted for errors as well, which makes controllers created in the next minutesToCheck minutes
    // remove themselves.
    World::Service<DailyState>().lastCheck = Time::Now();
    if (result == DailyRewardModel::ResultCheck::Success) {
        Log::Info("SUCCESS Daily Reward Connecting....");
        ShowSuccess();
    } else {
        Log::Info("ERROR Daily Reward Connecting....");
        Destroy(DailyRewardModel::Instance()->Object());
    }
}

void DailyRewardController::ShowSuccess() {
    // lastShowedTime starts at -2, so even at time 0 the difference is 2 and the first showing
    // goes through.
    if (Time::Now() - lastShowedTime < SECONDS_BETWEEN_SHOWINGS) return;
    lastShowedTime = Time::Now();
    UIController::PopoverAction(
        true, [panel = successPanel] { panel->Show(); }, UISound::NONE);
}

void DailyRewardController::AcceptDailyRewardSuccessPopup() {
    SoundManager::Instance()->PlayOneShot(SoundManager::Instance()->dailyRewardCollect);
    UIController::PopoverAction(
        false, [panel = successPanel] { panel->Hide(); }, UISound::NONE);
}

void DailyRewardDay::Describe(TypeBuilder<DailyRewardDay>& type) {
    type.Field("dayLabel", &DailyRewardDay::dayLabel)
        .Field("goldLabel", &DailyRewardDay::goldLabel)
        .Field("unlocked", &DailyRewardDay::unlocked);
}
GLINT_COMPONENT(DailyRewardDay);

}  // namespace glint
