/*
 * Shows the progress towards a level's goal in one of three layouts: a single icon with a number,
 * a pair of fractions, or a row of paints. The numbers live in a status that all counters of the
 * world share. `SetGoal` with numbers replaces it and then draws, while `SetGoal` without
 * arguments only draws, so a second counter can show what the first was given.
 */
#include "ui/screen/goal_container.h"

#include "core/levels/level_data.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"
#include "engine/widgets/fitters.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "play/controller/game_controller.h"
#include "tutorials/intro_tutorial.h"

namespace glint {

namespace {

// Gives the optional a type of its own, by which `World::Service` can find it.
struct SharedStatus {
    std::optional<GoalContainer::Status> status;
};

// The measures of the paint row for one number of colours. An empty `spacing` keeps the one the
// layout has; only the row for four colours sets it, to 7.
struct PaintRow {
    float leftPadding, rightPadding;
    std::optional<float> spacing;
    float aspectInDialog, aspectInLevel;
};

/// For one colour, two, three and four.
constexpr PaintRow PAINT_ROWS[]{
    {0, 6, {}, 2, 2}, {9, 15, {}, 3.33f, 2.92f}, {9, 15, {}, 4.7f, 3.94f}, {15, 13, 7, 5.4f, 4.2f}};

std::string Fraction(GoalContainer::Count count) { return fmt::format("{}/{}", count.done, count.total); }

// Splits off three digits at a time and calls itself for the rest: 1234567 becomes "1,234" and
// then "1,234,567". The padding keeps inner zeros, so 5007 gives "5,007", and the sign stays with
// the leading group.
std::string WithThousands(int number) {
    return std::abs(number) < 1000 ? std::to_string(number)
                                   : fmt::format("{},{:03}", WithThousands(number / 1000), std::abs(number) % 1000);
}

}  // namespace

void GoalContainer::ColorCounter::Describe(TypeBuilder<ColorCounter>& type) {
    type.Required("container", &ColorCounter::container)
        .Required("text", &ColorCounter::text)
        .Required("tick", &ColorCounter::tick);
}

void GoalContainer::Describe(TypeBuilder<GoalContainer>& type) {
    using Self = GoalContainer;
    type.Field("isInLevelPopover", &Self::isInLevelPopover)
        .Required("singleContainer", &Self::singleContainer)
        .Required("doubleContainer", &Self::doubleContainer)
        .Required("paintContainer", &Self::paintContainer)
        .Required("singleYellow", &Self::singleYellow)
        .Required("singleTorch", &Self::singleTorch)
        .Required("singleHeart", &Self::singleHeart)
        .Required("singleHoles", &Self::singleHoles)
        .Required("singleSnow", &Self::singleSnow)
        .Required("singleTrolls", &Self::singleTrolls)
        .Required("singleLamps", &Self::singleLamps)
        .Required("singleScore", &Self::singleScore)
        .Required("singleFlurriks", &Self::singleFlurriks)
        .Required("singleText", &Self::singleText)
        .Required("doubleFirstText", &Self::doubleFirstText)
        .Required("doubleSecondText", &Self::doubleSecondText)
        .Field("colors", &Self::colors)
        .Field("paintLayout", &Self::paintLayout)
        .Field("paintApectRatio", &Self::paintApectRatio);
}
GLINT_COMPONENT(GoalContainer);

std::optional<GoalContainer::Status>& GoalContainer::currentStatus() { return World::Service<SharedStatus>().status; }

void GoalContainer::SetGoal(const LevelData& level, int first, int totalFirst, int second, int totalSecond, int third,
                            int totalThird, int fourth, int totalFourth) {
    // The status holds a pointer to the level, not a copy, so the level has to live for as long as
    // the status is in use.
    currentStatus() =
        Status{&level, {{{first, totalFirst}, {second, totalSecond}, {third, totalThird}, {fourth, totalFourth}}}};
    SetGoal();
}

void GoalContainer::SetGoal() {
    if (!currentStatus()) return;
    const Status status = *currentStatus();
    const bool twoGoals = status.level->type == LevelType::COLORED_AND_TORCH;
    const bool paints = status.level->type == LevelType::PAINT;
    // Exactly one of the three layouts is active; a level type with no layout of its own falls to
    // the single one.
    singleContainer->SetActive(!twoGoals && !paints);
    doubleContainer->SetActive(twoGoals);
    paintContainer->SetActive(paints);

    if (paints) {
        ShowPaints(status);
    } else if (twoGoals) {
        doubleFirstText->text = Fraction(status.counts[0]);
        doubleSecondText->text = Fraction(status.counts[1]);
        doubleFirstText->wrap = doubleSecondText->wrap = false;
    } else {
        ShowSingle(status);
    }

    // The intro hides the level's own counter; the one in the dialog comes long after it.
    if (std::exchange(onceTime, false) && !isInLevelPopover && IntroTutorial::IsCharacterIntro()) {
        // The exchange stands first in the condition, so the first display that has a status uses
        // up `onceTime`, even if the other tests then fail.
        GameController::instance->introTutorial->GoalContainerLoaded();
    }
}

void GoalContainer::ShowSingle(const Status& status) const {
    using enum LevelType;
    const std::pair<LevelType, Ref<SceneObject>> icons[]{
        {COLORED, singleYellow},          {TORCH, singleTorch},   {DROP_HEART, singleHeart},      {HOLES, singleHoles},
        {FIGHT_THE_FREEZING, singleSnow}, {TROLLS, singleTrolls}, {TROLLS_CRYSTALS, singleLamps}, {SCORE, singleScore},
        {FLURRIK, singleFlurriks}};
    // A type that is not in the list, such as `BUILD_A_SCULPTURE`, hides every icon but still gets
    // its fraction.
    for (const auto& [type, icon] : icons) icon->SetActive(type == status.level->type);
    const Count count = status.counts[0];
    // A score shows only its target, such as "25,000"; other goals show both numbers, such as
    // "3/10".
    singleText->text = status.level->type == SCORE ? WithThousands(count.total) : Fraction(count);
}

void GoalContainer::ShowPaints(const Status& status) const {
    int inUse = 0;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const Count count = status.counts[i];
        // A paint that the level does not use must come with a total of 0. `UNUSED` is -1 and
        // would count as a colour in use.
        colors[i].container->SetActive(count.total != 0);
        inUse += count.total != 0;
        if (count.done < count.total) {
            colors[i].text->text = Fraction(count);
        } else {
            // At 12 of 12 the tick takes the place of the number. A colour with a total of 0 comes
            // this way too, inside a container that is hidden.
            colors[i].tick->SetActive(true);
            colors[i].text->Object()->SetActive(false);
        }
    }
    if (!paintLayout || !paintApectRatio) return;

    // Three colours in use pick the row at index 2. With none in use the last row stands in, as
    // the index would otherwise be -1.
    const PaintRow& row = PAINT_ROWS[(inUse > 0 ? inUse : colors.size()) - 1];
    paintLayout->padding.left = row.leftPadding;
    paintLayout->padding.right = row.rightPadding;
    paintLayout->spacing = row.spacing.value_or(paintLayout->spacing);
    paintApectRatio->aspectRatio = isInLevelPopover ? row.aspectInDialog : row.aspectInLevel;
}

}  // namespace glint
