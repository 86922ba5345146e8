/*
 * Plays a small level from assets the test writes and checks where knocked-off creatures end up.
 * They are exploded one at a time, each followed by a wait for FlurrikInFloor, so that they land
 * in a known order.
 */
#include "elements/creatures/flurrik.h"
#include "elements/creatures/random_flurriks.h"
#include "tests/support/game_test.h"

namespace glint {
namespace {

using CreatureLevelTest = GameTest;

TEST_F(CreatureLevelTest, TheFirstFourToLandQueueAtTheEdgeAndTheFifthRunsOff) {
    WriteAsset("LevelsData.json", R"({
        "000_first_light": {"number": 0, "branch": -2, "type": 0, "balls": 10, "scores": [1, 2, 3], "extra": null},
        "warren": {"number": 0, "branch": 0, "type": 9, "balls": 10, "scores": [1, 2, 3], "extra": null,
                   "flurriks": {"TOTAL": 9, "MAX": 6, "MOVE": false, "TURNS": 2}}})");
    WriteAsset("levels/warren.json", R"({"format": "level", "pieces": [
        {"put": "blue+flurrik", "line": [[-5, 9], [4, 9]], "count": 10}]})");
    Play("progress 0\nwait 8\nlevel 0 0\nuntil StartAnimationEnded\nwait 1");

    // A copy of the list, so that the indices below stay put whatever the placer does to its own.
    const std::vector<Ref<Flurrik>> flurriks = Scenes::FindFirst<RandomFlurriks>()->actualFlurriks;
    for (int i = 0; i < 5; ++i) {
        flurriks.at(i)->Explode();
        Play("until FlurrikInFloor");
    }
    Play("wait 8");
    // The queue grows leftwards, one unit apiece: 8.8, 7.8, 6.8, then 5.8.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(flurriks[i]->Object()->Position().x, 8.8f - static_cast<float>(i), 0.01f);
    EXPECT_FALSE(flurriks[4]);
    EXPECT_FALSE(flurriks[5]->dead);
}

}  // namespace
}  // namespace glint
