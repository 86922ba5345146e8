/// The goal counter: how much of the level's goal is reached, beside its icon.
#pragma once

#include <array>
#include <optional>
#include "engine/scene/component.h"

namespace glint {

class AspectFitter;
class Label;
class RowLayout;
struct LevelData;

class GoalContainer final : public Component {
public:
    static constexpr int UNUSED = -1;

    struct Count {
        int done = UNUSED, total = UNUSED;
    };
    struct Status {
        const LevelData* level = nullptr;
        std::array<Count, 4> counts;
    };
    /// One colour's part of the paint layout.
    struct ColorCounter {
        Ref<SceneObject> container;
        Ref<Label> text;
        Ref<SceneObject> tick;

        static void Describe(TypeBuilder<ColorCounter>& type);
    };

    /// The level-end dialog has room for a wider row of paints.
    bool isInLevelPopover = false;
    Ref<SceneObject> singleContainer, doubleContainer, paintContainer;
    /// The icons of the single layout.
    Ref<SceneObject> singleYellow, singleTorch, singleHeart, singleHoles, singleSnow, singleTrolls, singleLamps,
        singleScore, singleFlurriks;
    Ref<Label> singleText, doubleFirstText, doubleSecondText;
    /// By `PaintColor`.
    std::array<ColorCounter, 4> colors;
    /// These two are optional.
    Ref<RowLayout> paintLayout;
    Ref<AspectFitter> paintApectRatio;

    static void Describe(TypeBuilder<GoalContainer>& type);
    /// What any counter was last given; none again once one of them is destroyed.
    static std::optional<Status>& currentStatus();

    /// The second pair is for torches beside tiles, and all four are for paints. A score's target is `totalFirst`.
    void SetGoal(const LevelData& level, int first, int totalFirst, int second = UNUSED, int totalSecond = UNUSED,
                 int third = UNUSED, int totalThird = UNUSED, int fourth = UNUSED, int totalFourth = UNUSED);
    /// Shows `currentStatus`, if there is one.
    void SetGoal();

private:
    void OnDestroy() override { currentStatus().reset(); }
    void ShowSingle(const Status& status) const;
    void ShowPaints(const Status& status) const;

    bool onceTime = true;
};

}  // namespace glint
