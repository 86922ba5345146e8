/// The friends' leaderboard of the level dialogs. Without a social network nothing fills it; what is here are the
/// movements of its rows.
#pragma once

#include "engine/animation/curve.h"
#include "engine/render/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

class Image;
class Label;
class ScrollView;
class Widget;

class LeaderboardElementUI final : public Component {
public:
    Ref<Label> firstName, position, score;
    Ref<Image> photo, frame;
    std::vector<SpritePtr> frames;
    Ref<SceneObject> playerBackground;
    /// The part that moves.
    Ref<Widget> container;
    Curve riseScale = Curve::Constant(1), fallScale = Curve::Constant(1);

    static void Describe(TypeBuilder<LeaderboardElementUI>& type);

    /// Both move towards that height in the world only for show, and end where they began.
    Routine Climb(float targetY, float duration) { return Move(targetY, duration, riseScale); }
    Routine Fall(float targetY, float duration) { return Move(targetY, duration, fallScale); }

private:
    Routine Move(float targetY, float duration, Curve scale);
};

class LeaderboardUI final : public Component {
public:
    Template leaderboardElement;
    Ref<SceneObject> content;
    std::vector<Ref<SceneObject>> leaderboardRows;
    float animationStayTime = 0.4f, animationMoveTime = 0.2f;
    int lastLevelLoaded = -1;
    int playerPos = 0;

    static void Describe(TypeBuilder<LeaderboardUI>& type);

    void Load(int /*levelToLoad*/) {}
    void LoadEndLevelLeaderboard() {}
    void SetScroll() {}
    void StartLeaderboardAnimation() { StartRoutine(ClimbToTop()); }
    void EraseLeaderboard();

    Routine AnimateSwap(Ref<LeaderboardElementUI> upper, Ref<LeaderboardElementUI> lower, float duration);
    /// Positions count rows from the top. Only a climb is animated.
    Routine ScrollFollowPlayer(Ref<ScrollView> view, int startPos, int endPos, int posCount);

private:
    Routine ClimbToTop();
};

}  // namespace glint
