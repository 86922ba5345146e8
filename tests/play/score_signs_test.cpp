#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "core/config/app_config.h"
#include "core/localization/localization.h"
#include "elements/base/collisionable_object.h"
#include "elements/board.h"
#include "elements/bodies/physics_object.h"
#include "elements/covers/cover.h"
#include "elements/events.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/world_text.h"
#include "play/scoring/score_sign.h"
#include "play/tricks/special_shot_message.h"
#include "play/tricks/tile_to_booster.h"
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

/// What a sign shows of itself: its badge, if it has one, and its words with their outlines.
Bounds Shown(SceneObject& sign) {
    Bounds shown{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    if (const Ref<SceneObject> badge = sign.Find("Badge")) shown = badge->Get<SpriteRenderer>()->WorldBounds();
    for (const Ref<WorldText>& text : sign.GetAllInChildren<WorldText>()) {
        const Vec3 scale = text->Object()->WorldScale();
        if (text->text.empty() || scale.x <= 0 || scale.y <= 0) continue;
        const Bounds words = text->WorldBounds();
        const float outline = text->outline * text->size / Sprite::UNITS_PER_WORLD_UNIT * scale.y;
        shown.Include(words.min - Vec3(outline, outline, 0));
        shown.Include(words.max + Vec3(outline, outline, 0));
    }
    return shown;
}

TEST_F(ScoreSignsTest, EveryTrickSignAndTheLargestNumbersFloatInsideTheBoardInEveryWindowAndLanguage) {
    // The sign of each trick, in every language, made beside each wall, at the ceiling, over the holes and in the
    // middle, is followed from where it appears to where it rests and on until it is gone: its words are the
    // widest sign on the board, and a trick at a wall is made at the wall. So is the largest number of each kind
    // there: a trick's points, a goal's, one from the cannon's closing volley and one in a colour of its own.
    struct Window {
        int width, height;
    };
    int signs = 0, outside = 0;
    for (const Window window : {Window{1280, 720}, Window{1024, 768}}) {
        settings.width = window.width;
        settings.height = window.height;
        Restart();
        StartServices();
        Level::Instance()->selectedLevelIndex = {1, LevelIndex::MAIN_PATH};
        Enter();
        if (HasFatalFailure()) return;
        const Bounds board = Controller().GameBounds();
        const Ref<TileToBooster> tricks = Scenes::FindAll<TileToBooster>().front();
        const char* const kinds[] = {"bouncy ball", "score multiplier", "wall to wall", "crack the ceiling",
                                     "color dash",  "super slide",      "long shot",    "rimshot"};
        constexpr float BALL = 0.3f;
        const Vec3 low = board.min + Vec3(BALL, BALL, 0), high = board.max - Vec3(BALL, BALL, 0);
        const Vec3 places[] = {
            {low.x, low.y, 0},       {low.x, board.Center().y, 0},  {low.x, high.y, 0}, {0, high.y, 0},
            {high.x, high.y, 0},     {high.x, board.Center().y, 0}, {high.x, low.y, 0}, {0, low.y, 0},
            {0, board.Center().y, 0}};
        tricks->timeBetweenSpecialShots = 0;
        for (const std::string& language : Localization::Instance()->KnownLanguages()) {
            Localization::Instance()->SetLanguage(language);
            // Each is made where the trick was, as the game makes it, in the order that they were asked for.
            std::vector<std::string> asked;
            for (int kind = 0; kind < static_cast<int>(std::size(kinds)); ++kind) {
                for (const Vec3& place : places) {
                    tricks->Object()->SetPosition(place);
                    tricks->AddSpecialShot(nullptr, static_cast<SpecialShot>(kind), Booster::none);
                    asked.push_back(fmt::format("{}x{} {} \"{}\" at ({:.1f}, {:.1f})", window.width, window.height,
                                                language, kinds[kind], place.x, place.y));
                }
            }
            std::map<Ref<SceneObject>, std::string> named;
            const std::pair<const char*, std::function<void(const Vec3&)>> numbers[] = {
                {"trick's points", [](const Vec3& at) { Controller().scoreManager->ShowScore(at, 99999, true); }},
                {"goal's points", [](const Vec3& at) { Controller().scoreManager->ShowScore(at, 99999, false, true); }},
                {"volley's points",
                 [](const Vec3& at) { Controller().scoreManager->ShowScore(at, 99999, false, false, {}, true); }},
                {"torch's points", [](const Vec3& at) {
                     Board::ShowScore(at, 99999, Color{0.2f, 0.6f, 1, 1});
                 }}};
            for (const auto& [kind, show] : numbers) {
                for (const Vec3& place : places) {
                    const auto before = Scenes::FindAll<ScoreSign>();
                    show(place);
                    for (const Ref<ScoreSign>& sign : Scenes::FindAll<ScoreSign>()) {
                        if (std::ranges::count(before, sign) > 0) continue;
                        named[sign->Object()] = fmt::format("{}x{} {} {} at ({:.1f}, {:.1f})", window.width,
                                                            window.height, language, kind, place.x, place.y);
                    }
                }
            }
            const std::size_t numbered = named.size();
            EXPECT_EQ(numbered, std::size(numbers) * std::size(places));
            // How far each sign reached beyond the board, on each side, and what it said then.
            std::map<std::string, std::pair<Bounds, std::string>> reach;
            for (int frame = 0; frame < 360; ++frame) {
                RunFor(1 / 60.f);
                for (const Ref<SpecialShotMessage>& sign : Scenes::FindAll<SpecialShotMessage>()) {
                    if (!named.contains(sign->Object()) && named.size() < numbered + asked.size())
                        named[sign->Object()] = asked[named.size() - numbered];
                }
                for (const auto& [sign, name] : named) {
                    if (!sign || sign->LocalScale().x <= 0) continue;
                    const Bounds shown = Shown(*sign);
                    auto [at, first] = reach.try_emplace(name, shown, "");
                    at->second.first.Include(shown.min);
                    at->second.first.Include(shown.max);
                    at->second.second = sign->GetInChildren<WorldText>()->text;
                }
            }
            EXPECT_EQ(named.size(), numbered + asked.size());
            signs += static_cast<int>(named.size());
            for (const auto& [name, shown] : reach) {
                const std::string sides = Outside(shown.first, board);
                if (sides.empty()) continue;
                ++outside;
                ADD_FAILURE() << name << " shows \"" << shown.second << "\" outside the board:" << sides;
            }
        }
    }
    EXPECT_GT(signs, 1000);
    EXPECT_EQ(outside, 0) << "of " << signs << " signs";
}

}  // namespace
}  // namespace glint
