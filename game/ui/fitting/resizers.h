/// Components that size layout cells and texts to the room there is.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace glint {

class Label;

/// Scales a grid's cells, keeping their shape, so that its fixed columns or rows fill it.
class GridLayoutResizer final : public Component {
public:
    enum class Direction { VERTICAL, HORIZONTAL };

    Direction scrollDirection = Direction::VERTICAL;

    static void Describe(TypeBuilder<GridLayoutResizer>& type);

private:
    void OnStart() override { Resize(); }
    void OnFrame() override;
    void Resize();

    float previousWidth = 0;
};

/// Gives a member of a column the height that suits its width.
class VerticalLayoutResizer final : public Component {
public:
    float aspectRatio = 1;

    static void Describe(TypeBuilder<VerticalLayoutResizer>& type);

private:
    void OnFrame() override;

    float previousWidth = 0;
};

/// Scales the largest size of best-fit texts by the screen's size, once, and removes itself.
class AutoBestFit final : public Component {
public:
    bool allChildrenMode = false;
    float workingWidthPx = 1024, workingHeightPx = 768;
    /// 0 goes by the screen's width, 1 by its height.
    float weigth = 1;

    static void Describe(TypeBuilder<AutoBestFit>& type);

private:
    void OnStart() override;
};

using TextsArray = std::vector<Ref<Label>>;

/// Makes each group of best-fit texts as small as the smallest of them.
class FontsSizesMatcher final : public Component {
public:
    /// A text that had to shrink below this does not drag the others down.
    static constexpr int MINIMUN_FONT_SIZE = 14;

    std::vector<TextsArray> textsGroups;

    static void Describe(TypeBuilder<FontsSizesMatcher>& type);

    static void MatchSizesOnDemand(const TextsArray& texts);
    static void MatchSizesOperation(const TextsArray& texts);

private:
    void OnStart() override { StartRoutine(MatchOnceLaidOut()); }
    Routine MatchOnceLaidOut();
};

}  // namespace glint
