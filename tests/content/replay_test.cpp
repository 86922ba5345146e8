/*
 * Plays the same short script on fresh data folders and compares the resulting game state and
 * screenshot bytes between runs.
 */
#include <nlohmann/json.hpp>

#include "tests/support/game_test.h"
#include "tools/playtest/game_state.h"

namespace glint {
namespace {

class ReplayTest : public GameTest {
protected:
    /// The state and the picture after some play on a fresh data folder.
    std::pair<std::string, std::string> PlayAfresh(std::uint64_t seed, bool drawOnTheWay) {
        const TemporaryFolder folder;
        settings.dataFolder = folder.Path();
        settings.seed = seed;
        Play("restart\nprogress 1\nlevel 0 1\nuntil StartAnimationEnded\naim 63\ntap 0.5 0.5\nwait 0.7");
        // Either way one frame passes here; only the drawing differs, so any effect of drawing on
        // the game would show in the result.
        drawOnTheWay ? void(Game().DrawFrame()) : Game().Frame();
        Play("wait 0.7\nscreenshot " + folder.Path() + "/end.png");
        std::pair result(GameState().dump(), *Files::Read(folder.Path() + "/end.png"));
        Play("restart");
        return result;
    }
};

TEST_F(ReplayTest, TheSameSeedGivesTheSameStateAndPixelsWhetherOrNotAnyoneWatched) {
    const auto first = PlayAfresh(7, false), second = PlayAfresh(7, true);
    EXPECT_EQ(first.first, second.first);
    // Compared inside EXPECT_TRUE so that a failure does not print the bytes of two pictures.
    EXPECT_TRUE(first.second == second.second);
    // Another seed must change the picture, or the equality above would prove nothing.
    EXPECT_FALSE(first.second == PlayAfresh(8, false).second);
}

}  // namespace
}  // namespace glint
