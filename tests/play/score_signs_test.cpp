#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/config/app_config.h"
#include "elements/base/collisionable_object.h"
#include "elements/bodies/physics_object.h"
#include "elements/covers/cover.h"
#include "elements/events.h"
#include "engine/render/text/world_text.h"
#include "play/scoring/score_sign.h"
#include "tests/play/shell_test.h"

namespace glint {
namespace {

using ScoreSignsTest = ShellTest;

/// Where something lies outside the board, or nothing.
std::string Outside(const Bounds& drawn, const Bounds& board) {
    constexpr float SLACK = 0.001f;
    std::string sides;
    if (drawn.min.x < board.min.x - SLACK) sides += fmt::format(" left by {:.2f}", board.min.x - drawn.min.x);
    if (drawn.max.x > board.max.x + SLACK) sides += fmt::format(" right by {:.2f}", drawn.max.x - board.max.x);
    if (drawn.min.y < board.min.y - SLACK) sides += fmt::format(" below by {:.2f}", board.min.y - drawn.min.y);
    if (drawn.max.y > board.max.y + SLACK) sides += fmt::format(" above by {:.2f}", drawn.max.y - board.max.y);
    return sides;
}

TEST_F(ScoreSignsTest, EverySignOfEveryBoardFloatsInsideTheBoard) {
    // Every element of every level that scores, the walls and the ceiling among them, scores once, and each sign is
    // followed through its whole flight: a wall's rose from the wall's middle, beyond its face.
    const std::vector<LevelData> levels = [] {
        std::vector<LevelData> all;
        for (const auto& [index, level] : Level::Instance()->levelsData()) all.push_back(*level);
        return all;
    }();
    int signs = 0, outside = 0;
    for (const LevelData& level : levels) {
        SCOPED_TRACE(level.name);
        Entry().name = level.name;
        Entry().type = level.type;
        Entry().balls = level.balls;
        Entry().extra = level.extra;
        Entry().randomGoals = level.randomGoals;
        Entry().flurriks = level.flurriks;
        Enter();
        if (HasFatalFailure()) return;
        const Bounds board = Controller().GameBounds();
        AppConfig::Instance()->Quality = QualityLevel::HIGH;

        std::vector<Ref<Component>> scorers;
        for (const auto& scorer : Scenes::FindAll<CollisionableObject>()) scorers.push_back(scorer);
        for (const auto& scorer : Scenes::FindAll<PhysicsObject>()) scorers.push_back(scorer);
        for (const auto& scorer : Scenes::FindAll<Cover>()) scorers.push_back(scorer);
        std::map<Ref<ScoreSign>, std::string> names;
        for (const Ref<Component>& scorer : scorers) {
            const auto before = Scenes::FindAll<ScoreSign>();
            Messenger::Broadcast(events::Scored, scorer, Ref<Ball>());
            for (const Ref<ScoreSign>& sign : Scenes::FindAll<ScoreSign>()) {
                if (std::ranges::count(before, sign) == 0) names[sign] = scorer->Object()->Path();
            }
        }
        signs += static_cast<int>(names.size());
        std::set<std::string> reported;
        for (int frame = 0; frame < 90 && !names.empty(); ++frame) {
            for (const auto& [sign, name] : names) {
                if (!sign) continue;
                const std::string sides = Outside(sign->textMeshPro->WorldBounds(), board);
                if (sides.empty() || !reported.insert(name).second) continue;
                ++outside;
                ADD_FAILURE() << name << " shows \"" << sign->textMeshPro->text << "\" outside the board:" << sides;
            }
            RunFor(1 / 60.f);
        }
    }
    EXPECT_GT(signs, 5000);
    EXPECT_EQ(outside, 0) << "of " << signs << " signs";
}

}  // namespace
}  // namespace glint
