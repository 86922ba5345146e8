/*
 * Counts painted tiles by colour and wins when no colour is short of its target. Each painted tile
 * raises its colour's count, and `UpdateGoal` then shows the counts, works out whether a single
 * colour is left and passes on the number missing. That number and colour steer the close-up,
 * which picks from a predicted path the tile that would complete the level.
 */
#include "play/modes/game_mode_paint.h"

#include <algorithm>
#include "core/bus/messenger.h"
#include "core/helpers/strings.h"
#include "core/levels/level_data.h"
#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "elements/events.h"
#include "elements/paint/canvas_object.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/shot/trajectory_data.h"
#include "play/controller/game_controller.h"
#include "play/finale/final_bounce_effect.h"
#include "ui/screen/goal_container.h"

namespace glint {

GLINT_COMPONENT(GameModePaint);

void GameModePaint::Init() {
    Messenger::AddListener(events::TileColored, this, &GameModePaint::OnTileColored);
    std::vector<std::string> numbers = Strings::Split(SelectedLevel().extra.value_or(""), '_');
    // Brings the list to exactly one entry per colour, so the loop below can index it whatever the
    // level gives.
    numbers.resize(COLOR_COUNT);
    for (int color = 0; color < COLOR_COUNT; ++color) _totalColorGoals[color] = std::max(ReadNumber(numbers[color]), 0);
    for (const auto& tile : Object()->GetAllInChildren<CanvasObject>()) gameController->goals.push_back(tile->Object());
    UpdateGoal();
}

void GameModePaint::OnTileColored(Ref<CollisionableObject> tile, Ref<Ball> ball, PaintColor color) {
    if (GameWon()) return;
    ++_numColorGoals[static_cast<int>(color)];
    UpdateGoal();
    // The count and display are updated even if the level is already decided, but only an
    // undecided one can be won here.
    if (IsDecided() || !IsLevelWon()) return;
    Board::PlaySound(&GameSounds::lastHit);
    Win(tile->Object(), ball);
}

int GameModePaint::Missing(PaintColor color) const {
    const int index = static_cast<int>(color);
    // A surplus in one colour can't make up for another: 7 painted of 5 leaves 0 missing, not -2.
    return std::max(_totalColorGoals[index] - _numColorGoals[index], 0);
}

int GameModePaint::GetRemainingGoals() const {
    int missing = 0;
    for (int color = 0; color < COLOR_COUNT; ++color) missing += Missing(PaintColor{color});
    return missing;
}

float GameModePaint::GetRemainingGoalsPercentage() const {
    int done = 0, total = 0;
    for (int color = 0; color < COLOR_COUNT; ++color) {
        // Paint in a colour without a target is no progress. With targets of 10 and 0, and 4 and 3
        // tiles painted, 4 of 10 are done.
        if (_totalColorGoals[color] > 0) done += _numColorGoals[color];
        total += _totalColorGoals[color];
    }
    return PercentageLeft(done, total);
}

void GameModePaint::UpdateGoal() {
    const auto &done = _numColorGoals, &total = _totalColorGoals;
    gameController->goalContainer->SetGoal(SelectedLevel(), done[0], total[0], done[1], total[1], done[2], total[2],
                                           done[3], total[3]);
    int openColors = 0;
    for (int color = 0; color < COLOR_COUNT; ++color) {
        if (Missing(PaintColor{color}) == 0) continue;
        // Ends as the highest missing colour, and is the sole one only if `OneColorLeft` is set.
        // Both must be settled before `RemainingGoalsUpdated`, which reads that flag.
        LastColor = PaintColor{color};
        ++openColors;
    }
    OneColorLeft = openColors == 1;
    RemainingGoalsUpdated(GetRemainingGoals());
}

void GameModePaint::RemainingGoalsUpdated(int remaining) {
    // Stored before the early return, since predictions read it too.
    remainingGoals = remaining;
    if (!finalBounceEffect || !OneColorLeft || remaining > remainingGoalsToActivateZoom) return;

    std::vector<Ref<CollisionableObject>> tiles;
    for (const Ref<SceneObject>& goal : gameController->goals) {
        const auto tile = goal ? goal->Get<CanvasObject>() : nullptr;
        if (!tile) continue;
        tile->ActivateEffectCheck(gameController->ballsAlive);
        tiles.push_back(tile);
    }
    finalBounceEffect->ActivateEffectCheck(std::move(tiles));
}

void GameModePaint::OnTrajectoryPredicted(Ref<Ball> ball, const TrajectoryData* prediction) {
    if (!prediction) return finalBounceEffect->ZoomOut(false);
    if (GameWon()) return;

    const TrajectoryData::TileIndices& painted = prediction->paintedTiles.at(LastColor);
    // A ball that would paint too few tiles can't finish the level. The check also keeps the index
    // below from going out of range.
    if (remainingGoals <= 0 || std::ssize(painted) < remainingGoals) return GiveUpZoom(ball);

    using Step = std::pair<Ref<CollisionableObject>, int>;
    std::vector<Step> alongPath(painted.begin(), painted.end());
    // Sorted by position on the path, so the entry at `remainingGoals - 1` is the finishing tile.
    // With 3 missing and tiles at points 15, 4, 9 and 12, the close-up goes to the one at 12.
    std::ranges::stable_sort(alongPath, {}, &Step::second);
    const auto [lastTile, pointIndex] = alongPath[remainingGoals - 1];
    finalBounceEffect->ZoomIn(ball, lastTile, pointIndex, true);
}

}  // namespace glint
