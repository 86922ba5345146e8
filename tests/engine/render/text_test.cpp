#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/text/distance_field.h"
#include "engine/render/text/line_breaks.h"
#include "engine/render/text/markup.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/text/unicode.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

using TextTest = EngineTest;

TEST_F(TextTest, ChangesCaseInEveryScriptAndSurvivesBadBytes) {
    EXPECT_EQ(ToUpperCase("señor, ёжик 雪 ∞ 😀"), "SEÑOR, ЁЖИК 雪 ∞ 😀");
    EXPECT_EQ(ToLowerCase("ÉTÉ ЗИМА I"), "été зима i");
    EXPECT_EQ(DecodeUtf8("a\xE2\x88z\xC0\xAF\xF0"), U"a\uFFFDz\uFFFD\uFFFD");
}

TEST_F(TextTest, FallsBackForWhatTheMainFaceLacks) {
    for (char32_t character : std::u32string_view(U"Ağж雪の한∞")) EXPECT_TRUE(font::HasGlyph(character));
    EXPECT_FALSE(font::HasGlyph(U'\U00013000'));
    const auto glyphs = font::Shape(U"A雪");
    EXPECT_EQ(glyphs.at(0).glyph.face, font::Face::Main);
    EXPECT_EQ(glyphs.at(1).glyph.face, font::Face::Fallback);
}

TEST_F(TextTest, DistanceFieldRisesSteadilyFromNothingToTheStem) {
    const font::Bitmap field = MakeDistanceField(font::Shape(U"I").at(0).glyph);
    const auto row = field.coverage.begin() + field.height / 2 * field.width;
    EXPECT_LT(row[0], 8);
    EXPECT_GT(row[field.width / 2], 140);
    EXPECT_NEAR(row[8] - row[2], 6 * 127.5f / (FIELD_REACH * FIELD_TEXELS_PER_EM), 2);
}

TEST_F(TextTest, MarkupNestsAndLeavesOtherBracketsAlone) {
    const StyledText text =
        ParseMarkup("a<color=#ff000080>b<size=20><color=blue><b>c</b></color></size>d</color>e", 40);
    ASSERT_EQ(text.characters, U"abcde");
    EXPECT_FALSE(text.styles[0].color || text.styles[4].color || text.styles[3].bold);
    EXPECT_NEAR(text.styles[3].color->a, 0.5f, 0.01f);
    EXPECT_TRUE(text.styles[2].color->b == 1 && text.styles[2].bold && text.styles[2].scale == 0.5f);
    for (const char* literal : {"1 < 2 > 0", "<3", "<color=#12>x", "<size=-1>", "<size=>", "<>"}) {
        EXPECT_EQ(StripMarkup(literal), literal);
    }
}

TEST_F(TextTest, BreaksWhereReadersExpect) {
    for (const char* marked : {
             "one |two-|fold |-5",
             "Prêt ? |« Oui »",
             "눈이 |온다",
             "1\u00A0000",
             "(a) |b",
             // A space holds a number to the word it counts, a word of one letter to the next, a number that ends a
             // phrase to the word before it, and a dash to the word before it: a line ends there only if it must.
             "Garde |une |bille |en |jeu |10 /secondes |pour |gagner.",
             "Попади |в /бустер |Рост, |и /шар |станет |огромным.",
             "Take |a /shot |and |I /will |too.",
             "Golpea |y /gana |o /pierde |a /la |vez, |e /incluso |u /otro.",
             "Acerte |o /reforço |e /a /bola.",
             "È /facile: |tocca |a /te.",
             "Il |y /a /trois |tuiles |à /toucher, |dis |« à /toi ».",
             "Débloqué |au |niveau /3. |Набери |очков: /15000! |Level /10\nLevel |10 /is |open",
             "Marque |10\u00A0000 /points |ou |50% /de |plus, |pas /10, |ni |1,5 /fois",
             "Рост /— |это |шар /– |и /он |растёт /- |вот",
             "Triff |sie |10-/mal |mit |dem |Booster-|Paket.",
             "공이 |5초 |동안 |할 |수 |있어요",
             // Chinese ends a line after any character, except before closing and after opening punctuation, or
             // before the last character of a sentence, and keeps numbers to what they count and "this" or "each" to
             // what it points at.
             "拖|动|瞄准，|点|击|发射。",
             "一|球|坚|持|12秒|即|可|获得。",
             "完|成|目标。",
             "第2关|开始",
             "看|看|这里，|本关|免费！",
             "本關|免費！|每次|都行",
             // Japanese ends them between phrases, and inside a run of hiragana (/) only if a phrase is too long.
             "好き/な|場所の|タイルを|一掃。",
             "ボールが/な/く/な/る|前に|目標を|達成し/よ/う。",
             "雪だ、|「やっ/た！」|OK",
             "1球で|天井に|3回当て/て|入手。",
             "ドラッグで/ね/らっ/て、|タップで|発射。",
             "スーパー照準",
             "15000点を|め/ざ/そ/う！",
             "残っ/た|ボールと|スゴ技で|星が/ふ/え/る/よ。",
         }) {
        std::u32string text = DecodeUtf8(marked), found;
        std::erase(text, U'|');
        std::erase(text, U'/');
        const std::vector<LineStart> starts = LineStarts(text);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool ifNeeded = starts[i] == LineStart::IF_NEEDED;
            found += (starts[i] == LineStart::ALWAYS ? U"|" : ifNeeded ? U"/" : U"") + text.substr(i, 1);
        }
        EXPECT_EQ(EncodeUtf8(found), marked);
    }
}

TEST_F(TextTest, NoWidthPartsANumberFromItsUnitOrAOneLetterWordFromTheNext) {
    struct Case {
        const char* text;
        std::vector<std::u32string_view> neverFirst;  ///< Words that must not begin a line.
    };
    for (const auto& [text, neverFirst] : {
             Case{"Garde une bille en jeu 10 secondes pour gagner une <color=#ffb84a>Bille géante</color>.",
                  {U"secondes"}},
             Case{"Попади в бустер <color=#9cf07a>Рост</color>, и шар станет огромным.", {U"бустер", U"шар"}},
             Case{"Keep a ball in play for 10 seconds to earn a Growing Ball.", {U"ball", U"seconds", U"Growing"}},
             Case{"Mantén una bola en juego 10 segundos y gana o pierde.", {U"segundos", U"gana", U"pierde"}},
         }) {
        SCOPED_TRACE(text);
        const std::u32string characters = DecodeUtf8(StripMarkup(text));
        const TextFormat format{.size = 30, .bestFit = false};
        // From a little wider than the widest words that hold together.
        for (float width = 240; width < 900; width += 7) {
            const TextLayout layout = LayOutText(text, format, {width, 400});
            EXPECT_TRUE(layout.fits) << width;
            for (const std::size_t start : layout.lineStarts) {
                for (const std::u32string_view word : neverFirst) {
                    EXPECT_FALSE(characters.substr(start).starts_with(word)) << EncodeUtf8(word) << " at " << width;
                }
            }
        }
    }
    // A word of one letter goes to the next line with its word, but a line too narrow for them both parts them
    // rather than cut the word.
    const TextFormat format{.size = 30, .bestFit = false};
    const float word = MeasureText("Достопримечательность", format, INFINITY).x;
    const TextLayout parted = LayOutText("и Достопримечательность", format, {word + 1, 200});
    EXPECT_TRUE(parted.fits);
    EXPECT_EQ(parted.lineStarts, (std::vector<std::size_t>{0, 2}));
}

TEST_F(TextTest, AJapanesePhraseTooLongForItsLinePartsInItsHiraganaAndStillFits) {
    const TextFormat format{.size = 30, .bestFit = false};
    const TextLayout layout = LayOutText("はじめての宝物！ひとつずつかくれているよ。", format, {200, 400});
    EXPECT_TRUE(layout.fits);
    EXPECT_FALSE(LayOutText("一掃一掃一掃一掃一掃一掃一掃一掃を", format, {200, 400}).fits);
}

TEST_F(TextTest, BestFitFindsTheLargestSizeThatFits) {
    for (const char* text :
         {"Light every lantern on the moor", "Достопримечательность", "点亮荒原上的每一盏灯笼，然后回家"}) {
        const Vec2 box(220, 90);
        const TextLayout fitted = LayOutText(text, {.size = 60}, box);
        EXPECT_TRUE(fitted.fits) << text;
        EXPECT_FALSE(LayOutText(text, {.size = fitted.size + 1, .bestFit = false}, box).fits) << text;
    }
    EXPECT_EQ(LayOutText("Ok", {.size = 30}, {200, 90}).size, 30);
    EXPECT_EQ(LayOutText("Far too long", {.minSize = 12}, {0, 0}).size, 12);
}

TEST_F(TextTest, TwoLinesShareTheirWordsEvenlyInEveryScript) {
    struct Case {
        const char *text, *tail;
    };
    // Each box is as wide as the text without its tail, so that lines filled one after the other would leave the
    // tail alone on the second.
    for (const auto& [text, tail] : {
             Case{"Five balls left! Aim for the <color=#ff8fc0>pink tiles</color>.", "tiles</color>."},
             Case{"Break all the pink tiles!", "tiles!"},
             Case{"Drag left and right to aim the cannon.", "cannon."},
             Case{"Zerbrich alle rosa Steine, bevor dir die Kugeln ausgehen.", "ausgehen."},
             Case{"Разбей все розовые плитки, пока не кончились шары.", "шары."},
             Case{"Plus que cinq billes ! Vise les tuiles roses.", "roses."},
             Case{"还剩五颗球！瞄准粉色砖块。", "砖块。"},
             Case{"ボールはあと5個！ピンクのタイルをねらおう。", "ねらおう。"},
             Case{"공이 다섯 개 남았어요! 분홍 타일을 노리세요.", "노리세요."},
         }) {
        SCOPED_TRACE(text);
        const std::string head(std::string_view(text).substr(0, std::string_view(text).rfind(tail)));
        const TextFormat format{.size = 30, .bestFit = false};
        TextFormat oneLine = format;
        oneLine.wrap = false;
        const Vec2 box(MeasureText(head, oneLine, INFINITY).x + 1, 200);

        const TextLayout layout = LayOutText(text, format, box);
        ASSERT_EQ(layout.lineCount, 2);
        EXPECT_TRUE(layout.fits);
        EXPECT_GT(std::ranges::min(layout.lineWidths), std::ranges::max(layout.lineWidths) / 2);
        EXPECT_LE(std::ranges::max(layout.lineWidths), box.x);
        // Its own measure holds it in as many lines.
        EXPECT_EQ(LayOutText(text, format, {MeasureText(text, format, box.x).x, box.y}).lineCount, 2);
    }
    // A word too long for a line is still cut as before, and the text said not to fit.
    const TextLayout cut = LayOutText("Достопримечательность рядом", {.size = 30, .bestFit = false}, {150, 200});
    EXPECT_FALSE(cut.fits);
    EXPECT_GE(cut.lineCount, 3);
}

TEST_F(TextTest, AlignsWithoutTrailingSpaceAndFitsItsOwnMeasure) {
    const TextFormat right{.align = {1, 1}};
    const TextLayout layout = LayOutText("I   \n\nI", right, {300, 300});
    ASSERT_EQ(layout.lineCount, 3);
    EXPECT_FLOAT_EQ(layout.glyphs.at(0).pen.x, layout.glyphs.at(1).pen.x);
    EXPECT_GT(layout.glyphs[0].pen.x, 280);
    EXPECT_GT(layout.glyphs[0].pen.y, 260);

    const char* text = "Text that <size=150%>wraps</size> a few times";
    EXPECT_EQ(LayOutText(text, right, MeasureText(text, right, 200)).size, right.size);
}

}  // namespace
}  // namespace glint
