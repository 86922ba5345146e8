// The backdrop is cut into pieces that meet behind the board's walls, or in the open where no wall stands: wherever
// an edge of a piece shows, the picture must go on across it as it does within the pieces.
#include <algorithm>
#include <cstdlib>

#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "tests/support/game_test.h"

namespace glint {
namespace {

/// How far apart two pixels are: the largest difference of a channel.
int Distance(const Pixel& a, const Pixel& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class BackdropSeamsTest : public GameTest {
protected:
    /// An edge of a piece, in pixels of the window from its bottom left: `at` across it, `from` to `to` along it.
    struct Edge {
        std::string piece;
        bool upright;
        int at, from, to;
    };

    /// The edges of every backdrop piece that shows, where they lie inside the picture.
    static std::vector<Edge> EdgesInSight(const PixelRect& picture) {
        std::vector<Edge> edges;
        for (const Ref<SpriteRenderer>& piece : Scenes::FindAll<SpriteRenderer>()) {
            if (!piece->IsEnabled() || !piece->sprite || piece->color.a < 0.01f ||
                !piece->sprite->path.starts_with("Backgrounds/")) {
                continue;
            }
            const Bounds bounds = piece->WorldBounds();
            const Vec3 low = Camera::Main()->WorldToScreen(bounds.min),
                       high = Camera::Main()->WorldToScreen(bounds.max);
            const Vec2 from = glm::min(Vec2(low), Vec2(high)) + Vec2(picture.x, picture.y);
            const Vec2 to = glm::max(Vec2(low), Vec2(high)) + Vec2(picture.x, picture.y);
            const std::string name = piece->sprite->path;
            // Clear of the picture's rim by the width that the comparison reads on either side.
            const auto along = [&](float low, float high, int first, int last) {
                return std::pair{std::max(RoundToInt(low), first), std::min(RoundToInt(high), last)};
            };
            const auto [bottom, top] = along(from.y, to.y, picture.y, picture.y + picture.height);
            const auto [left, right] = along(from.x, to.x, picture.x, picture.x + picture.width);
            for (const float x : {from.x, to.x}) {
                if (x > picture.x + SPAN * 2 && x < picture.x + picture.width - SPAN * 2 && bottom < top) {
                    edges.push_back({name, true, RoundToInt(x), bottom, top});
                }
            }
            for (const float y : {from.y, to.y}) {
                if (y > picture.y + SPAN * 2 && y < picture.y + picture.height - SPAN * 2 && left < right) {
                    edges.push_back({name, false, RoundToInt(y), left, right});
                }
            }
        }
        return edges;
    }

    /// The longest run of pixels along the edge at which the colour steps across it by clearly more than it changes
    /// over as many pixels on either side of it.
    static int LongestHardRun(const Bitmap& seen, const Edge& edge) {
        const auto at = [&](int across, int along) {
            return edge.upright ? seen.At(across, along) : seen.At(along, across);
        };
        int longest = 0, run = 0, soft = 0;
        for (int along = edge.from; along < edge.to; ++along) {
            // The edge lies between the pixels at - 1 and at, or within a pixel of them where it was rounded.
            const Pixel before = at(edge.at - 2, along), after = at(edge.at + 1, along);
            const int across = Distance(before, after);
            const int beside = std::max(Distance(at(edge.at - 2 - SPAN, along), before),
                                        Distance(after, at(edge.at + 1 + SPAN, along)));
            // A row or two where something crosses the line does not end it.
            if (across > 2 * beside + 10) {
                ++run;
                soft = 0;
            } else if (++soft > 2) {
                run = 0;
            }
            longest = std::max(longest, run);
        }
        return longest;
    }

    /// Plays `script` in a window of that size, and names each edge of a piece along which a hard line shows.
    void ExpectNoSeams(std::string_view script, int width, int height) {
        Play(script);
        // The interface, its bands and subtitles are not part of the picture behind it, nor are the characters, who
        // come and go before it.
        std::vector<Ref<Drawable>> hidden;
        for (const Ref<Canvas>& canvas : Canvas::AllShown()) hidden.push_back(canvas);
        for (const Ref<Renderer>& renderer : Scenes::Find("Characters")->GetAllInChildren<Renderer>()) {
            if (renderer->IsEnabled()) hidden.push_back(renderer);
        }
        for (const Ref<Drawable>& drawable : hidden) drawable->SetEnabled(false);
        const Bitmap seen = Game().Look();
        for (const Ref<Drawable>& drawable : hidden) drawable->SetEnabled(true);
        const PixelRect picture = Letterbox(width, height);
        // A line as long as a fiftieth of the picture's height is plain to see.
        const int longest = std::max(6, picture.height / 50);
        const std::vector<Edge> edges = EdgesInSight(picture);
        EXPECT_FALSE(edges.empty()) << script;
        for (const Edge& edge : edges) {
            const int run = LongestHardRun(seen, edge);
            EXPECT_LT(run, longest) << width << "x" << height << ", " << script << ": a hard line " << run
                                    << " pixels long along the " << (edge.upright ? "upright" : "level") << " edge of "
                                    << edge.piece << " at " << edge.at - (edge.upright ? picture.x : picture.y);
        }
    }

    static constexpr int SPAN = 3;
};

TEST_F(BackdropSeamsTest, TheFirstIntroShowsNoSeamAtTheEdgesOfItsPieces) {
    // 16:9, 4:3 and a window wider than 16:9, with bars beside the picture.
    const std::pair<int, int> windows[] = {{640, 360}, {512, 384}, {840, 360}};
    for (const auto& [width, height] : windows) {
        settings.width = width;
        settings.height = height;
        Play("restart");
        // The first picture of the game, the moor while the heroine talks, and the board rising over it.
        ExpectNoSeams("await scene GameLandscape\nwait 1", width, height);
        ExpectNoSeams("wait 4", width, height);
        ExpectNoSeams("wait 5", width, height);
    }
}

TEST_F(BackdropSeamsTest, NoBackdropOfALevelOrOfAnIntroShowsASeam) {
    // A level of each region of the road and of a side branch; each intro as it is first seen, close-ups too.
    const char* moments[] = {
        "level 0 8\nuntil StartAnimationEnded\nwait 1",
        "level 0 16\nuntil StartAnimationEnded\nwait 1",
        "level 0 33\nuntil StartAnimationEnded\nwait 1",
        "level 0 50\nuntil StartAnimationEnded\nwait 1",
        "level 0 65\nuntil StartAnimationEnded\nwait 1",
        "level 0 80\nuntil StartAnimationEnded\nwait 1",
        "level 0 95\nuntil StartAnimationEnded\nwait 1",
        "level 11 1\nuntil StartAnimationEnded\nwait 1",
        "level 0 3\nwait 4",
        "level 0 6\nwait 3",
        "level 0 20\nwait 4",
        "level 0 46\nwait 6",
        "level 5 0\nwait 3",
    };
    const std::pair<int, int> windows[] = {{640, 360}, {512, 384}};
    for (const auto& [width, height] : windows) {
        settings.width = width;
        settings.height = height;
        Play("restart\nprogress 1");
        for (const char* moment : moments) ExpectNoSeams(moment, width, height);
    }
}

}  // namespace
}  // namespace glint
