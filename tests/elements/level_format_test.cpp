/*
 * Checks how the JSON of a level becomes pieces on the board. Most tests lay an entry and read
 * back the pieces, in the order they were put, for their places, fields, neighbours and movements.
 * The refusals go through Scenes::Read and compare the error text, and the last test swaps the
 * element catalogue for a small one with gaps.
 */
#include <gmock/gmock.h>

#include "elements/covers/cover.h"
#include "elements/game_element.h"
#include "elements/movement/movements.h"
#include "engine/physics/physics.h"
#include "engine/scene/data.h"
#include "tests/elements/board_test.h"

namespace glint {
namespace {

using LevelFormatTest = BoardTest;

// Spacing is a wish, fitted to whole steps between corners: a side of 2.2 at spacing 1 becomes two
// steps of 1.1. A dash in the pattern leaves its place empty, so "blue - goal" over four places
// fills 0, 2 and 3, the last one starting the pattern again.
TEST_F(LevelFormatTest, ShapesPutPiecesWhereTheDesignerMeant) {
    // The group row shows the order of the transforms. The inner mirror turns [1, 0.5] into a pair
    // with [1, -0.5]; a turn of 90 gives [-0.5, 1] and [0.5, 1]; scale 2 and the shift to [3, 9]
    // give [2, 11] and [4, 11]; the outer mirror comes last and adds the same places with x
    // negated.
    const struct {
        const char* entry;
        std::vector<Vec2> places;
    } cases[] = {
        {R"("put": "blue", "at": [1, 9])", {{1, 9}}},
        {R"("put": "blue - goal", "line": [[0, 8], [3, 8]], "count": 4)", {{0, 8}, {2, 8}, {3, 8}}},
        {R"("put": "blue", "line": [[0, 8], [2.2, 8], [2.2, 9]], "spacing": 1)",
         {{0, 8}, {1.1, 8}, {2.2, 8}, {2.2, 9}}},
        {R"("put": "blue", "at": [0, 9], "ring": 2, "count": 4)", {{0, 11}, {2, 9}, {0, 7}, {-2, 9}}},
        {R"("put": "blue", "at": [0, 9], "arc": {"radius": 1, "from": 180, "to": 360}, "count": 3)",
         {{-1, 9}, {0, 8}, {1, 9}}},
        {R"("put": "blue", "at": [0, 9], "spiral": {"radius": [2, 1], "turns": 1.25}, "count": 2)", {{0, 11}, {-1, 9}}},
        {R"("put": "blue", "at": [0, 9], "wave": {"width": 4, "height": 2, "waves": 1}, "count": 5)",
         {{-2, 9}, {-1, 10}, {0, 9}, {1, 8}, {2, 9}}},
        {R"("put": "blue", "curve": [[-2, 9], [0, 8], [2, 9]], "count": 3)", {{-2, 9}, {0, 8}, {2, 9}}},
        {R"("put": "blue", "at": [0, 9], "grid": [2, 2], "spacing": 2, "stagger": true)", {{-1, 10}, {1, 10}, {0, 8}}},
        {R"("put": ["b.m", " g"], "legend": {"m": "wood"}, "at": [0, 9], "spacing": [1, 2])",
         {{-1, 10}, {1, 10}, {0, 8}}},
        {R"("bricks": "blue", "line": [[0, 8], [1.4, 8]])", {{0.35, 8}, {1.05, 8}}},
        {R"("put": "blue", "points": [[0, 8], [2, 8]], "mirror": "x")", {{0, 8}, {2, 8}, {-2, 8}}},
        {R"("put": "blue", "at": [0, 9], "points": [[1, 0]], "radial": 2, "repeat": {"count": 2, "step": [0, 1]})",
         {{1, 9}, {-1, 9}, {1, 10}, {-1, 10}}},
        {R"("at": [3, 9], "turn": 90, "scale": 2, "mirror": "x",
            "group": [{"put": "blue", "at": [1, 0.5], "mirror": "y"}])",
         {{2, 11}, {4, 11}, {-2, 11}, {-4, 11}}},
    };
    // Bricks are placed by their centres: a line of 1.4 holds two of 0.7, at 0.35 and 1.05. A
    // piece on the mirror axis is not doubled, so the points at x 0 and 2 give three pieces.
    for (const auto& [entry, places] : cases) {
        SCOPED_TRACE(entry);
        // The rows are written without their outer braces, which are added here. Each Lay must
        // replace the pieces of the row before, or the count below would be too high.
        Lay(std::string("{") + entry + "}");
        // Stops the test on a wrong count, since the loop indexes the pieces by the expected
        // places.
        ASSERT_EQ(All().size(), places.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_LT(glm::distance(All()[i]->Object()->Position2D(), places[i]), 0.01f) << "piece " << i;
        }
    }
}

TEST_F(LevelFormatTest, BentBricksCloseARingAndKnowTheirNeighbours) {
    // The pattern repeats every three bricks: two plain, then a snow-covered goal. With 14 bricks
    // the goals are 2, 5, 8 and 11, and the ring closes on two plain ones.
    Lay(R"({"bricks": "blue*2 goal+snow", "at": [0, 9], "ring": 1.3})");
    const auto bricks = All();
    ASSERT_EQ(bricks.size(), 14u);
    for (std::size_t i = 0; i < bricks.size(); ++i) {
        // The modulo makes the first brick follow the last, as a closed ring requires.
        EXPECT_EQ(bricks[i]->Next(), bricks[(i + 1) % bricks.size()]);
        EXPECT_EQ(bricks[i]->isGoal, i % 3 == 2);
        EXPECT_EQ(bricks[i]->IsCovered(), i % 3 == 2);
    }
    // 720 thin casts from the centre, half a degree apart. Any gap wider than the cast lets one
    // through, and a uniform distance of 1.15 shows that the inner face is round.
    for (float angle = 0; angle < 360; angle += 0.5f) {
        const CastHit hit = Physics::CircleCast({0, 9}, 0.01f, Direction(angle), 3);
        ASSERT_TRUE(hit) << "a crack at " << angle;
        EXPECT_NEAR(glm::distance(hit.point, Vec2(0, 9)), 1.15f, 0.02f);
    }
}

TEST_F(LevelFormatTest, FieldsAreDealtOutAndMovementsAreMirrored) {
    // "with" gives each piece the same value, while "each" deals its list out in turn. The gap
    // takes no value: the pieces at 1, 3 and 4 get 1, 2 and 1, where counting the gap would have
    // given 1, 1 and 2.
    Lay(R"({"put": "blue - blue", "line": [[1, 8], [4, 8]], "count": 4, "with": {"isGoal": true},
            "each": {"timeToDie": [1, 2]}},
           {"put": "stone", "at": [2, 11], "mirror": "x", "spin": 5, "slide": {"reach": [1, 1], "seconds": 2}})");
    EXPECT_TRUE(Piece(1)->isGoal);
    EXPECT_EQ(Piece(1)->timeToDie, 2);
    EXPECT_EQ(Piece(2)->timeToDie, 1);
    // Mirroring reverses the spin and flips the slide: a reach of [1, 1] runs at 45 degrees, and
    // its mirror image [-1, 1] lies on the line at -45.
    EXPECT_EQ(Piece<RotationMovement>(0)->direction, RotationMovement::Direction::AntiClockwise);
    EXPECT_EQ(Piece<RotationMovement>(1)->direction, RotationMovement::Direction::Clockwise);
    EXPECT_EQ(Piece<LinearMovement>(0)->angle, 45);
    EXPECT_EQ(Piece<LinearMovement>(1)->angle, -45);
}

TEST_F(LevelFormatTest, MistakesAreRefusedWithTheirFileAndPlace) {
    // Each row pairs an entry with the text expected after "/pieces/0": a further path to the
    // member at fault, or a colon when the entry as a whole is refused. For 90 bricks on a ring of
    // radius 1, the length in the message is 6.28 / 90, or 0.07.
    const std::pair<const char*, const char*> cases[] = {
        {R"("put": "blue bleu")", R"(/put: there is no kind "bleu")"},
        {R"("put": "blue+rain")", "/put: there is no mark"},
        {R"("put": "blue*0")", R"(/put: "*0" is no number)"},
        {R"("bricks": "gem")", R"(/bricks: "gem" does not come as a brick)"},
        {R"("put": "stone+snow")", ": snow cannot lie on"},
        {R"("put": ["b?"])", "/put/0: '?' is not in the legend"},
        {R"("put": "blue", "rign": 2)", "/rign: means nothing here"},
        {R"("put": "blue", "ring": -2)", "/ring: must be from"},
        {R"("put": "blue", "ring": 1, "count": 0)", "/count: must be from 1"},
        {R"("put": "blue", "ring": 1, "line": [])", ": has both"},
        {R"("put": "blue", "line": [[1, 1], [1, 1]])", "/line: has the same point twice"},
        {R"("put": "blue", "points": [[1, 7]])", ": puts a piece at [1.00, 16.00], off the board"},
        {R"("bricks": "blue", "ring": 1, "count": 90)", "/count: the bricks would be 0.07 long"},
        {R"("put": "blue", "swing": {"reach": 20, "seconds": 0})", "/swing/seconds: must be from"},
        {R"("put": "blue", "spin": 3, "pivot": {})", "/pivot: a pivot is pinned"},
        {R"("put": "blue", "with": {"colour": 1})", "/with/colour: ball_blue has no such field"},
        {R"("put": "blue", "with": {"isGoal": 1})", "/with/isGoal: expected true or false"},
        {R"("put": "blue", "with": {"cover": "@hat"})", R"(/with/cover: no other piece is named "hat")"},
        {R"("group": [{"ring": 1}])", "/group/0: needs"},
    };
    for (const auto& [entry, problem] : cases) {
        // The common "at" shifts the shapes, which is why the point [1, 7] is reported at [1.00,
        // 16.00].
        WriteLevel(std::string(R"({"at": [0, 9], )") + entry + "}");
        EXPECT_THAT([] { Scenes::Read("board"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(
                                                       std::string("levels/board.json: /pieces/0") + problem)));
    }
}

TEST_F(LevelFormatTest, CatalogueToleratesGapsAndWholeWidths) {
    // The entries lack different things: TORCH has no "curves", HORN no name, BELLOW names a
    // template that cannot be found, and the last is empty.
    WriteAsset("GameElementsData.json", R"({"TORCH": {"name": "Elements/ball_wood", "width": 2}, "HORN": {"width": 1},
        "BELLOW": {"name": "Nowhere", "width": 0.5, "curves": true}, "UNHEARD_OF": {}})");
    using Catalogue = GameElementsPrefabUtility;
    // The width is written as a whole number and must still be read.
    EXPECT_EQ(Catalogue::EnumToWidth(GameElement::TORCH), 2);
    EXPECT_FALSE(Catalogue::EnumToCurves(GameElement::TORCH));
    EXPECT_FALSE(Catalogue::EnumToPrefab(GameElement::BELLOW));
    EXPECT_EQ(Catalogue::PrefabToEnum(Template::Load("Elements/ball_wood")), GameElement::TORCH);
    // A template that the catalogue does not list falls back to BALL_BLUE.
    EXPECT_EQ(Catalogue::PrefabToEnum(Template::Load("Elements/statue")), GameElement::BALL_BLUE);
    // Its width is given, but without a name the entry is refused when it is asked for, not when
    // the file is read.
    EXPECT_THROW(Catalogue::EnumToWidth(GameElement::HORN), DataError);
}

}  // namespace
}  // namespace glint
