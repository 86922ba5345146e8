/*
 * Moves leaderboard rows for show and scrolls the list after a climbing player. `AnimateSwap`
 * starts a movement on two rows at once, each aimed at the other's height, and `Move` puts a row
 * back when its time is up. `ScrollFollowPlayer` turns row numbers into scroll positions through
 * `ScrollShowing`.
 */
#include "map/leaderboard/leaderboard_ui.h"

#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

namespace glint {
namespace {

constexpr int ROWS_IN_VIEW = 4;
constexpr float FOLLOW_DELAY = 0.8f, FOLLOW_SPEED = 0.35f;

/// 1 is the top, where a list that fits its view always is.
float ScrollShowing(int row, int rows) {
    // Also keeps the division below from meeting zero or a negative count.
    if (rows <= ROWS_IN_VIEW) return 1;
    // Places the row last among the four in view: of 10 rows, row 5 gives 4/6, which shows rows 2
    // to 5. Rows 0 to 3 come to 1 or more and are clamped to the top.
    return Clamp01(static_cast<float>(rows - 1 - row) / static_cast<float>(rows - ROWS_IN_VIEW));
}

}  // namespace

void LeaderboardElementUI::Describe(TypeBuilder<LeaderboardElementUI>& type) {
    using Self = LeaderboardElementUI;
    type.Field("firstName", &Self::firstName)
        .Field("position", &Self::position)
        .Field("score", &Self::score)
        .Field("photo", &Self::photo)
        .Field("frame", &Self::frame)
        .Field("frames", &Self::frames)
        .Field("playerBackground", &Self::playerBackground)
        .Required("container", &Self::container)
        .Field("riseScale", &Self::riseScale)
        .Field("fallScale", &Self::fallScale);
}
GLINT_COMPONENT(LeaderboardElementUI);

Routine LeaderboardElementUI::Move(float targetY, float duration, Curve scale) {
    StopAllRoutines();
    const Ref<SceneObject> row = container->Object();
    const float initialY = row->LocalPosition().y;
    const float finalY = row->ToLocal({0, targetY, 0}).y + container->Size().y / 2;
    const auto pose = [row](float y, float size) {
        row->SetLocalPosition({row->LocalPosition().x, y, 0});
        row->SetLocalScale(size);
    };
    // The captured references stay valid because this routine's frame, which holds `scale` and the
    // heights, lives on while it waits for the tween.
    co_await Tween(duration, [&](float progress) { pose(Lerp(initialY, finalY, progress), scale.Evaluate(progress)); });
    // Undoes the movement and any scale the curve ended on, so the row's lasting order is not
    // changed here.
    pose(initialY, 1);
}

void LeaderboardUI::Describe(TypeBuilder<LeaderboardUI>& type) {
    type.Field("leaderboardElement", &LeaderboardUI::leaderboardElement)
        .Field("content", &LeaderboardUI::content)
        .Field("animationStayTime", &LeaderboardUI::animationStayTime)
        .Field("animationMoveTime", &LeaderboardUI::animationMoveTime);
}
GLINT_COMPONENT(LeaderboardUI);

Routine LeaderboardUI::ClimbToTop() { co_await NextFrame(); }

void LeaderboardUI::EraseLeaderboard() {
    // Emptiness is tested first, as `front` needs an element. A list whose first reference is null
    // is left as it is.
    if (leaderboardRows.empty() || !leaderboardRows.front()) return;
    for (const Ref<SceneObject>& row : leaderboardRows) Destroy(row);
    leaderboardRows.clear();
}

Routine LeaderboardUI::AnimateSwap(Ref<LeaderboardElementUI> upper, Ref<LeaderboardElementUI> lower, float duration) {
    // Both heights are read before either row starts, so neither movement can shift the other's
    // target.
    const float upperY = upper->container->Object()->Position().y, lowerY = lower->container->Object()->Position().y;
    StartRoutine(upper->Climb(lowerY, duration));
    StartRoutine(lower->Fall(upperY, duration));
    // Waits as long as the movements take, so a caller awaiting the swap goes on at about their
    // end.
    co_await Seconds(duration);
}

Routine LeaderboardUI::ScrollFollowPlayer(Ref<ScrollView> view, int startPos, int endPos, int posCount) {
    float position = ScrollShowing(startPos, posCount);
    view->SetNormalizedPosition(position);
    co_await Seconds(FOLLOW_DELAY);
    const float target = ScrollShowing(endPos, posCount);
    // Advances before comparing, so no step overshoots. From row 9 to row 3 of 10 the position
    // goes from 0 to 1, in about 2.9 seconds. If the target is not above the start, the loop is
    // passed over and the view jumps there after the delay.
    while ((position += FOLLOW_SPEED * Time::Delta()) < target) {
        view->SetNormalizedPosition(position);
        co_await NextFrame();
    }
    view->SetNormalizedPosition(target);
}

}  // namespace glint
