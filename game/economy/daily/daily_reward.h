/// The daily reward's calendar and its dialog. Nothing publishes a result, so it never shows or grants anything.
#pragma once

#include <optional>

#include "core/helpers/local_clock.h"
#include "engine/scene/signal.h"

namespace glint {

class Label;
class Popover;

class DailyRewardModel final : public Component {
public:
    enum class ResultCheck { Success, Error };

    /// Days are counted from here.
    static constexpr DateTime baseDate = std::chrono::local_days(std::chrono::year(2015) / 8 / 1);
    /// The user preference with the day of the last check.
    static constexpr const char* LAST_DAY_KEY = "DailyRewardDay";

    /// Today's number, once a reward has been found due.
    int nowDaysChecked = 0;

    /// Makes the model if there is none.
    static Ref<DailyRewardModel> Instance();
    static Signal<ResultCheck>& OnChecked();

    /// Whether a reward is due. A stored day that lies ahead is taken back to today.
    bool CheckDate(DateTime currentDate);
    std::optional<ResultCheck> Result() const { return result; }
    void SetResult(ResultCheck checked);
    /// Notes that today's reward has been collected, which ends the model.
    void UpdateValuesRewardSuccess();

private:
    void OnCreate() override;

    static inline Ref<DailyRewardModel> instance;
    std::optional<ResultCheck> result;
};

/// Removes its object at once unless a reward is due.
class DailyRewardController final : public Component {
public:
    float minutesToCheck = 10;
    Ref<Popover> successPanel;

    static void Describe(TypeBuilder<DailyRewardController>& type);

    void AcceptDailyRewardSuccessPopup();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnCoverAnimationEnded();
    void React(DailyRewardModel::ResultCheck result);
    void ShowSuccess();

    float lastShowedTime = -2;
};

/// One day in a calendar of rewards.
class DailyRewardDay final : public Component {
public:
    Ref<Label> dayLabel, goldLabel;
    Ref<SceneObject> unlocked;

    static void Describe(TypeBuilder<DailyRewardDay>& type);
};

}  // namespace glint
