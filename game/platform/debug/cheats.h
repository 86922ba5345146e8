/// Shortcuts for developers: win, lose, grow rich, unlock, start afresh.
#pragma once

#include "core/config/app_config.h"
#include "engine/scene/template.h"
#include "platform/debug/debug_element.h"

namespace glint {

class Label;

class DebugWinLose final : public DebugElement {
public:
    Template shockwave;

    static void Describe(TypeBuilder<DebugWinLose>& type);

    void Win();
    void Lose();
    void AddPoints();
    void BranchEffect() {}
    /// A storm of shock waves all over the board.
    Routine StartArmageddon();
};

class MoneyDebug final : public DebugElement {
public:
    Ref<Label> qty;

    static void Describe(TypeBuilder<MoneyDebug>& type);

    void AddMoney();
};

class UnlockAllLevels final : public DebugElement {
public:
    /// The main level to play next. Without it every level is won.
    Ref<Label> upTo;

    static void Describe(TypeBuilder<UnlockAllLevels>& type);

    void UnlockLevels();
    void ReloadScene();
    void DeleteUser();
};

class ChangeSegments final : public DebugElement {
public:
    Ref<Label> ActualSegmentText, SelectedSegmentText;
    Segment SegmentChosen = Segment::DEFAULT;

    static void Describe(TypeBuilder<ChangeSegments>& type);

    void SelectNextSegment();
    /// Takes effect with the next start.
    void Change();

private:
    void OnStart() override;
};

/// The key U is a free undo. It is not gated, so it must stay out of shipped scenes.
class UndoOnDemand final : public Component {
    void OnFrame() override;
};

}  // namespace glint
