/*
 * Sizes are derived from the room that a widget or the screen offers. The layout resizers compare
 * the width in every frame and recompute only when it has changed. The text components act once:
 * one scales font sizes by the screen at start, the other evens out groups a frame later, and its
 * matching can also be called directly.
 */
#include "ui/fitting/resizers.h"

#include <limits>

#include "engine/host/application.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"

namespace glint {

constexpr float LARGEST_FONT_SIZE = 300;

void GridLayoutResizer::Describe(TypeBuilder<GridLayoutResizer>& type) {
    type.Field("scrollDirection", &GridLayoutResizer::scrollDirection);
}
GLINT_COMPONENT(GridLayoutResizer);

void GridLayoutResizer::OnFrame() {
    if (Get<Widget>()->Width() != previousWidth) Resize();
}

void GridLayoutResizer::Resize() {
    const Ref<GridLayout> grid = Get<GridLayout>();
    const Vec2 size = grid->GetWidget()->Size();
    const int across = scrollDirection == Direction::VERTICAL ? 0 : 1;
    // The larger count is taken as the fixed one, and the 1 keeps the division below valid when
    // neither is set.
    const auto cells = static_cast<float>(std::max({grid->columns, grid->rows, 1}));
    // For 4 columns in a width of 1000, with 40 of padding and gaps of 20, 900 remain, or 225 a
    // cell; cells of 150 by 100 become 225 by 150.
    const Vec2 room = size - grid->padding.Total() - grid->spacing * (cells - 1);
    // Cells that shrank to nothing would lose their shape for good.
    if (room[across] > 0) grid->cellSize *= room[across] / cells / grid->cellSize[across];
    // Noted even when there was no room, so the next try waits for another width.
    previousWidth = size.x;
}

void VerticalLayoutResizer::Describe(TypeBuilder<VerticalLayoutResizer>& type) {
    type.Field("aspectRatio", &VerticalLayoutResizer::aspectRatio);
}
GLINT_COMPONENT(VerticalLayoutResizer);

void VerticalLayoutResizer::OnFrame() {
    const float width = Get<Widget>()->Width();
    if (std::exchange(previousWidth, width) == width) return;
    Get<LayoutElement>()->preferredHeight = width / aspectRatio;
    Object()->SetLocalScale({1, 1, 0});
}

void AutoBestFit::Describe(TypeBuilder<AutoBestFit>& type) {
    type.Field("allChildrenMode", &AutoBestFit::allChildrenMode)
        .Field("workingWidthPx", &AutoBestFit::workingWidthPx)
        .Field("workingHeightPx", &AutoBestFit::workingHeightPx)
        .Field("weigth", &AutoBestFit::weigth);
}
GLINT_COMPONENT(AutoBestFit);

void AutoBestFit::OnStart() {
    const float factor = LerpUnclamped(Screen::Width() / workingWidthPx, Screen::Height() / workingHeightPx, weigth);
    for (const Ref<Label>& label :
         allChildrenMode ? Object()->GetAllInChildren<Label>(Search::All) : Object()->GetAll<Label>()) {
        if (!label->bestFit) continue;
        label->minSize = 1;
        // On a screen of 2048 by 1152 with a weight of 0.5, the ratios 2 and 1.5 give 1.75, and a
        // size of 30 becomes 52.
        label->size = std::floor(std::clamp(factor * label->size, 1.f, LARGEST_FONT_SIZE));
    }
    // A second run would multiply the sizes again.
    Destroy(this);
}

void FontsSizesMatcher::Describe(TypeBuilder<FontsSizesMatcher>& type) {
    type.Field("textsGroups", &FontsSizesMatcher::textsGroups);
}
GLINT_COMPONENT(FontsSizesMatcher);

Routine FontsSizesMatcher::MatchOnceLaidOut() {
    // The sizes in use are known only after the texts have been laid out.
    co_await NextFrame();
    for (const TextsArray& group : textsGroups) MatchSizesOnDemand(group);
}

void FontsSizesMatcher::MatchSizesOnDemand(const TextsArray& texts) {
    if (texts.size() > 1) MatchSizesOperation(texts);
}

void FontsSizesMatcher::MatchSizesOperation(const TextsArray& texts) {
    constexpr int NO_TEXT = std::numeric_limits<int>::max();
    int smallest = NO_TEXT;
    for (const Ref<Label>& label : texts) {
        if (label->SizeUsed() > 0) smallest = std::min(smallest, label->SizeUsed());
    }
    // Sizes in use of 22, 18 and 30 make all three 18; with 22 and 12 the whole group stays as it
    // is.
    if (smallest < MINIMUN_FONT_SIZE || smallest == NO_TEXT) return;
    for (const Ref<Label>& label : texts) label->size = static_cast<float>(smallest);
}

}  // namespace glint
