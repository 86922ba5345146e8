#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <ranges>
#include <regex>
#include <set>

#include "core/helpers/strings.h"
#include "core/levels/level.h"
#include "core/localization/byte_reader.h"
#include "engine/render/sprite.h"
#include "engine/render/text/font.h"
#include "engine/render/text/line_breaks.h"
#include "engine/render/text/markup.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/text/unicode.h"
#include "engine/scene/resources.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "map/cover/cover_logos.h"
#include "tests/content/project_files.h"
#include "tests/support/game_test.h"

namespace glint {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Row = std::vector<std::string>;
using Keys = std::set<std::string>;
using TranslationsTest = GameTest;

/// The header comes first.
std::vector<Row> ReadTable() {
    ByteReader reader(*Assets::Read("translations.csv"));
    std::vector<Row> rows;
    while (const auto cells = reader.ReadCSV()) {
        Row& row = rows.emplace_back();
        for (const std::string& cell : *cells) row.push_back(cell);
    }
    return rows;
}

/// What the pattern's first group holds, wherever the pattern matches.
std::multiset<std::string> Matches(const std::string& text, const char* pattern) {
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), std::sregex_token_iterator()};
}

/// The keys that the game puts together, and those of the goals.
Keys ComposedKeys() {
    Keys keys;
    for (int type = 0; type <= static_cast<int>(LevelType::SCORE); ++type) {
        const std::string goal = Level::GetGoalDescription(static_cast<LevelType>(type));
        keys.insert({goal, goal + "_win"});
    }
    for (const int stars : {1, 2, 3}) {
        for (const char variant : {'a', 'b', 'c'}) keys.insert(fmt::format("{}star_{}", stars, variant));
    }
    for (const char* kind : {"FLURRIKS", "GROWING_BALL_PRE_LEVEL", "DOUBLE_BALL_PRE_LEVEL", "FIREBALL_PRE_LEVEL"})
        keys.insert(fmt::format("buy_{}", kind));
    for (const char* prize : {"flurriks", "superaim", "sunblast", "boosterspack", "undo", "fireball",
                              "fireballprelevel", "growingballprelevel", "doubleballprelevel"})
        keys.insert(fmt::format("{}powerups", prize));
    return keys;
}

TEST_F(TranslationsTest, EveryKeyInUseExistsOnceAndNoneIsSpare) {
    const std::string code = ReadAll("game", ".cpp") + ReadAll("game", ".h"), data = ReadAll("data", ".json");
    const Keys composed = ComposedKeys();

    Keys missing = composed;
    missing.merge(Matches(code, R"re((?:(?:Localization::Instance\(\)|texts)->Get|Translated)\("([^"]+)"\))re"));
    missing.merge(Matches(code, R"re("((?:lose_|\w+_tuto_|intro0_|sunblast_\d)\w*)")re"));
    missing.merge(Matches(data, R"re("(?:key|localizationKey|keyWith(?:out)?Lives|tip|message)": "(\w+)")re"));
    for (const std::string& prize : Matches(data, R"re("elem": "(\w+)")re")) {
        if (prize != "InfiniteLives") missing.insert(Strings::LowerAscii(prize));
    }

    Keys seen{"KEY"};
    const std::vector<Row> table = ReadTable();
    for (const Row& row : table | std::views::drop(1)) {
        const std::string &key = row.front(), quoted = '"' + key + '"';
        EXPECT_TRUE(seen.insert(key).second) << "twice: " << key;
        EXPECT_TRUE(composed.contains(key) || code.find(quoted) != code.npos || data.find(quoted) != data.npos)
            << "unused: " << key;
        missing.erase(key);
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(TranslationsTest, EveryCellIsFilledMarkedUpLikeTheEnglishAndDrawable) {
    constexpr const char* MARKS = R"((<[^>]*>|\{\d*\}|[{}<>]))";
    const std::vector<Row> table = ReadTable();
    const Row& header = table.front();
    ASSERT_THAT(header, ElementsAre("KEY", "English", "SPANISHLATINAMERICA", "FRENCHPARISIAN", "German", "Italian",
                                    "BrazilianPortuguese", "Russian", "Japanese", "Korean", "CHINESEsimple",
                                    "CHINESEtraditional", "Notes"));
    for (const Row& row : table) {
        ASSERT_EQ(row.size(), header.size()) << row.front();
        for (std::size_t column = 1; column + 1 < row.size(); ++column) {
            SCOPED_TRACE(row.front() + " in " + header[column]);
            EXPECT_NE(row[column], "");
            EXPECT_EQ(Matches(row[column], MARKS), Matches(row[1], MARKS));
            for (const char32_t character : DecodeUtf8(row[column]))
                EXPECT_TRUE(character == U'\n' || font::HasGlyph(character)) << EncodeUtf8({&character, 1});
        }
    }
}

/// A paragraph broken into lines before each of its starts.
struct Breaking {
    const std::u32string& paragraph;
    std::set<std::size_t> starts;

    std::vector<float> Widths(TextFormat format) const {
        std::u32string broken;
        for (std::size_t i = 0; i < paragraph.size(); ++i)
            broken += (starts.contains(i) ? U"\n" : U"") + paragraph.substr(i, 1);
        format.wrap = false;
        return LayOutText(EncodeUtf8(broken), format, {1e6f, 1e6f}).lineWidths;
    }

    /// How far the lines fall short of the widest, squared, so that one short line weighs more than several a little
    /// short; a last line that holds one word alone counts twice, as that looks like a word left over.
    float Raggedness(const std::vector<float>& widths) const {
        const float widest = std::ranges::max(widths);
        float sum = 0;
        for (const float width : widths) sum += (widest - width) * (widest - width);
        const std::vector<LineStart> lineStarts = LineStarts(paragraph);
        const bool wordLeftOver =
            std::none_of(lineStarts.begin() + static_cast<std::ptrdiff_t>(*starts.rbegin()) + 1, lineStarts.end(),
                         [](LineStart start) { return start == LineStart::ALWAYS; });
        return sum + (wordLeftOver ? (widest - widths.back()) * (widest - widths.back()) : 0);
    }

    /// The lines, with a bar before each but the first.
    std::string Shown() const {
        std::u32string shown;
        for (std::size_t i = 0; i < paragraph.size(); ++i)
            shown += (starts.contains(i) ? U"|" : U"") + paragraph.substr(i, 1);
        return EncodeUtf8(shown);
    }
};

/// The same breaking, with the line start `start` moved to the next place on the side of `step` where a line may
/// start without need, within the lines beside it; none if there is no such place, or if it would part a hyphenated
/// word that `start` does not.
std::optional<Breaking> Moved(const Breaking& breaking, std::set<std::size_t>::const_iterator start, int step) {
    const std::u32string& paragraph = breaking.paragraph;
    const std::vector<LineStart> lineStarts = LineStarts(paragraph);
    const std::size_t low = start == breaking.starts.begin() ? 0 : *std::prev(start);
    const std::size_t high = std::next(start) == breaking.starts.end() ? paragraph.size() : *std::next(start);
    std::size_t moved = *start + step;
    while (moved > low && moved < high && lineStarts[moved] != LineStart::ALWAYS) moved += step;
    if (moved <= low || moved >= high || (paragraph[moved - 1] == U'-' && paragraph[*start - 1] != U'-')) return {};
    Breaking other = breaking;
    other.starts.erase(*start);
    other.starts.insert(moved);
    return other;
}

TEST_F(TranslationsTest, EveryWrappedTextBalancesAllItsLinesInEveryLanguage) {
    // Each paragraph is set in boxes that take it in two to six lines. Moving any one line break to the next place
    // where a line may start, on either side, must neither narrow the widest line nor leave the lines more ragged
    // under it: "Fai cadere / i cuori in / acqua!" has "Fai cadere / i cuori / in acqua!" as wide.
    constexpr float SIZE = 30;
    constexpr float NARROWER = 0.011f * SIZE, SAME = 0.002f * SIZE;
    const TextFormat format{.size = SIZE, .bestFit = false, .richText = false};
    TextFormat oneLine = format;
    oneLine.wrap = false;
    const std::vector<Row> table = ReadTable();
    int balanced = 0;
    for (const Row& row : table | std::views::drop(1)) {
        for (std::size_t column = 1; column + 1 < row.size(); ++column) {
            std::string cell = StripMarkup(row[column]);
            for (std::size_t at; (at = cell.find("\\n")) != cell.npos;) cell.replace(at, 2, "\n");
            for (const auto part : std::views::split(std::string_view(cell), '\n')) {
                const std::string source(part.begin(), part.end());
                const std::u32string paragraph = DecodeUtf8(source);
                const float full = MeasureText(source, oneLine, INFINITY).x;
                for (float share = 0.18f; share < 0.6f; share += 0.015f) {
                    const float width = std::ceil(full * share);
                    const TextLayout layout = LayOutText(source, format, {width, 1e6f});
                    if (!layout.fits || layout.lineCount < 2) continue;
                    SCOPED_TRACE(fmt::format("{} in {} at {}", row.front(), table.front()[column], width));
                    ++balanced;
                    const Breaking set{paragraph, {layout.lineStarts.begin() + 1, layout.lineStarts.end()}};
                    const std::vector<float> widths = set.Widths(format);
                    const float widest = std::ranges::max(widths), ragged = set.Raggedness(widths);
                    for (auto start = set.starts.begin(); start != set.starts.end(); ++start) {
                        EXPECT_NE(LineStarts(paragraph)[*start], LineStart::NEVER) << set.Shown();
                        for (const int step : {-1, 1}) {
                            const std::optional<Breaking> other = Moved(set, start, step);
                            if (!other) continue;
                            const std::vector<float> otherWidths = other->Widths(format);
                            const float otherWidest = std::ranges::max(otherWidths);
                            EXPECT_GE(otherWidest, widest - NARROWER)
                                << other->Shown() << " is narrower than " << set.Shown();
                            if (otherWidest > widest + SAME) continue;
                            EXPECT_GE(other->Raggedness(otherWidths), ragged - SAME * SAME)
                                << other->Shown() << " is more even than " << set.Shown();
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(balanced, 40000);
}

struct Locale {
    const char *variable, *value, *settingsTitle, *logo, *subtitle;
};

class LocaleTest : public GameTest, public testing::WithParamInterface<Locale> {
protected:
    /// The language of an environment in which only that one of the locale's variables is set.
    static SystemLanguage LanguageWith(const Locale& locale) {
        std::map<std::string, std::string> before;
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* value = std::getenv(variable)) before[variable] = value;
            unsetenv(variable);
        }
        setenv(locale.variable, locale.value, 1);
        const SystemLanguage language = LanguageOfEnvironment();
        unsetenv(locale.variable);
        for (const auto& [variable, value] : before) setenv(variable.c_str(), value.c_str(), 1);
        return language;
    }
};

TEST_P(LocaleTest, TheCoverSpeaksTheSystemsLanguage) {
    settings.language = LanguageWith(GetParam());
    Play(fmt::format("progress 1\nawait buttons Play\nclick Settings\nawait texts {}", GetParam().settingsTitle));

    const Ref<CoverLogos> cover = Scenes::FindFirst<CoverLogos>();
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->velmoraImage->sprite,
              Resources::Load<Sprite>(fmt::format("OnDemand/Sprites/Cover/Velmora_{}", GetParam().logo)));
    // Whatever picture the table gives the title, its words are the language's own.
    EXPECT_EQ(cover->titleImage->Object()->Find("Words")->Get<Label>()->text, GetParam().subtitle);
}

constexpr Locale LOCALES[] = {
    {"LANGUAGE", "de:en", "Optionen", "ge", "Der Laternenweg"},
    {"LC_ALL", "ru_RU.UTF-8", "Настройки", "ru", "Дорога фонарщицы"},
    {"LANG", "pt_BR.UTF-8", "Ajustes", "en", "A estrada dos lampiões"},
    {"LANG", "ja_JP.UTF-8", "設定", "jp", "ランタンの道"},
    {"LANG", "zh_CN.UTF-8", "设置", "chs", "点灯人之路"},
    {"LANG", "zh_TW.UTF-8", "設定", "cht", "點燈人之路"},
    {"LANG", "fi_FI.UTF-8", "Settings", "en", "The Lamplighter’s Road"},
};
INSTANTIATE_TEST_SUITE_P(Locales, LocaleTest, testing::ValuesIn(LOCALES));

}  // namespace
}  // namespace glint
