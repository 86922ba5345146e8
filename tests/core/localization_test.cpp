/*
 * Follows translated text from the cutting of CSV rows, through the choice of a language and its
 * fallbacks, to the labels that show it. Use sets the system language, restarts the engine and
 * writes the table; the table is loaded by the first lookup after that, so whatever should affect
 * it has to be in place before the first Get. The last test writes no table and checks the one
 * that ships with the game.
 */
#include "core/localization/localization.h"

#include <gmock/gmock.h>

#include <tuple>

#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "core/localization/byte_reader.h"
#include "engine/render/text/text_block.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

class LocalizationTest : public EngineTest {
protected:
    // The restart drops the localization that is already loaded; without it the next lookup would
    // still answer from the previous table.
    void Use(SystemLanguage language, const char* table) {
        settings.language = language;
        Restart();
        WriteAsset("translations.csv", table);
    }

    static std::string Get(const std::string& key) { return Localization::Instance()->Get(key); }
};

TEST(ByteReader, CutsRowsIntoCells) {
    // In the expected text a bar ends each cell and a slash each row. Blank lines give no row, a
    // comma at the end adds no cell, and a backslash followed by n becomes a line break. Inside
    // quotes a carriage return counts as a line break too, so \r\n gives two. A quote that is
    // never closed loses its row and all that follows, but not the rows before it.
    const std::pair<const char*, const char*> cases[] = {
        {"a,,b\r\n\r\n\tc", "a||b|/c|/"},   {"a,b,", "a|b|/"},
        {R"("a,b",c\nd)", "a,b|c\nd|/"},    {R"("a""b","c""d")", R"(a""b|c"d|/)"},
        {"\"one\ntwo\",x", "one\ntwo|x|/"}, {"\"one\r\ntwo\",x", "one\n\ntwo|x|/"},
        {R"(lost"a"b,c)", R"(a|a"b|c|/)"},  {"a,b\n\"never closed\nc,d", "a|b|/"},
    };
    for (const auto& [document, expected] : cases) {
        ByteReader reader(document);
        std::string rows;
        while (const auto row = reader.ReadCSV()) {
            for (const std::string& cell : *row) rows += cell + "|";
            rows += "/";
        }
        EXPECT_EQ(rows, expected) << document;
    }
    // The commented line and the key without a value are left out, and the later b replaces the
    // earlier one.
    EXPECT_EQ(ByteReader("// a=1\n b = x=y \nc=\nb = 1\\n2").ReadDictionary(),
              (OrderedMap<std::string, std::string>{{"b", "1\n2"}}));
}

TEST_F(LocalizationTest, GapsFallBackToTheFirstLanguage) {
    Use(SystemLanguage::Spanish,
        "id,English,SPANISHLATINAMERICA,Notes\nfull,Hello,Hola,x\nshort,Hello,Hola\ngap,Hello,,x\n"
        "skipped,Hello,\nfull,Again,Otra,x\nquote,x,\"\"\"Sí\"\"\",x");
    // Asking whether a key exists does not load the table, so this has to come before the first
    // Get.
    EXPECT_FALSE(Localization::Instance()->ExistsKey("full"));
    // The last cell of a row is taken for the notes. That is why "short", which has no notes,
    // loses its Spanish text and falls back to English, and "skipped", whose final comma adds no
    // cell, is left with no text at all. Of a repeated key the first row wins, and the repetition
    // is logged. Keys are case-sensitive, and KEY gives the name of the chosen column.
    const std::pair<const char*, const char*> cases[] = {{"full", "Hola"},
                                                         {"short", "Hello"},
                                                         {"gap", "Hello"},
                                                         {"skipped", "ERRORskipped"},
                                                         {"Full", "ERRORFull"},
                                                         {"quote", "\"Sí\""},
                                                         {"KEY", "SPANISHLATINAMERICA"}};
    ExpectError("no translation of \"skipped\"");
    ExpectError("no translation of \"Full\"");
    for (const auto& [key, text] : cases) EXPECT_EQ(Get(key), text);
    EXPECT_EQ(CountLogged("Hay una clave repetida en el CSV, key: full"), 1);
}

TEST_F(LocalizationTest, AnUnlistedLanguageGetsEnglishOrErrors) {
    Use(SystemLanguage::Portuguese, "KEY,Portuguese,English,Notes\nhi,Oi,Hi,x");
    // The table has a Portuguese column, but the game does not offer that language, so English is
    // used.
    EXPECT_EQ(Get("hi"), "Hi");
    ExpectError("Algo gordo ha fallado");
    ExpectError("no translation of \"hi\"");
    // With neither a German nor an English column there is nothing to fall back to, and the lookup
    // returns the key marked as an error.
    Use(SystemLanguage::German, "KEY,Danish,Notes\nhi,Hej,x");
    EXPECT_EQ(Get("hi"), "ERRORhi");
}

TEST_F(LocalizationTest, WordsInsideAPhraseAreLowerCasedWhereTheLanguageAllowsIt) {
    // English and Russian words are lower-cased, Cyrillic letters included. German keeps its
    // capitals, as its nouns need them, and Japanese has no case to change.
    const std::tuple<SystemLanguage, const char*, const char*> cases[] = {
        {SystemLanguage::English, "hours", "off"},
        {SystemLanguage::Russian, "ч.", "скидка"},
        {SystemLanguage::German, "Std.", "Rabatt"},
        {SystemLanguage::Japanese, "時間", "オフ"},
    };
    for (const auto& [language, hours, off] : cases) {
        Use(language,
            "KEY,English,German,Russian,Japanese,Notes\nhours,Hours,Std.,Ч.,時間,x\noff,OFF,Rabatt,Скидка,オフ,x");
        EXPECT_EQ(Localization::Instance()->GetInPhrase("hours"), hours) << Localization::Instance()->language();
        EXPECT_EQ(Localization::Instance()->GetInPhrase("off"), off) << Localization::Instance()->language();
    }
}

TEST_F(LocalizationTest, ADebugBuildReloadsAfterBeingDisabledAndPrefersTheCachedTable) {
    settings.debugBuild = true;
    Use(SystemLanguage::English, "KEY,English,Notes\nhi,Shipped,x");
    EXPECT_EQ(Get("hi"), "Shipped");
    // Saving a table does not touch the one in memory. Only after the component has been disabled
    // does the next Get load again, and then the cached table comes before the shipped asset.
    ASSERT_TRUE(AppConfig::Instance()->SaveLocalization("KEY,English,Notes\nhi,Cached,x"));
    Localization::Instance()->SetEnabled(false);
    EXPECT_EQ(Get("hi"), "Cached");
}

/// An updated table is taken up only whole: one that is not a table, or that lost texts of the shipped one (cut short,
/// say), is passed over for the shipped table, rather than put keys on screen.
TEST_F(LocalizationTest, AnUpdatedTableThatLacksShippedTextsGivesWayToTheShippedOne) {
    const char* shipped = "KEY,English,Spanish,Notes\nhi,Hello,Hola,x\nbye,Bye,Adios,x\n";
    // An update may add keys, as the first row does. The second needs its length spelled out
    // because it begins with a null byte, the third breaks off before "bye" is complete, and the
    // fourth has no column for the language in use.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"KEY,English,Spanish,Notes\nhi,Hi!,Hola,x\nbye,So long,Adios,x\nnew,New,Nuevo,x\n", "Hi!", "So long"},
        {std::string("\0\1\2 no table", 13), "Hello", "Bye"},
        {"KEY,English,Spanish,Notes\nhi,Hi!,Hola,x\nby", "Hello", "Bye"},
        {"KEY,Klingon,Notes\nhi,Hi!,x\nbye,So long,x\n", "Hello", "Bye"},
    };
    int passedOver = 0;
    for (const auto& [updated, hi, bye] : cases) {
        Use(SystemLanguage::English, shipped);
        ASSERT_TRUE(AppConfig::Instance()->SaveLocalization(updated));
        EXPECT_EQ(Get("hi"), hi) << updated;
        EXPECT_EQ(Get("bye"), bye) << updated;
        // The log is counted over the whole test, across the restarts in Use, so the expected
        // count has to add up too: 0, 1, 2, 3.
        passedOver += hi == std::string("Hello");
        EXPECT_EQ(CountLogged("lacks texts of the shipped translations"), passedOver);
    }
}

TEST_F(LocalizationTest, ComponentsDressTheirLabels) {
    Use(SystemLanguage::English, "KEY,English,Notes\nhi,Héllo,x\nyou,you,x");
    const auto shown = [this](const std::string& component) {
        return Build(R"({"name": "Sign", "components": {"WorldText": {}, )" + component + "}}")->Get<TextBlock>()->text;
    };
    // The component finds "hi" from a key in capitals, which a plain Get would not.
    EXPECT_EQ(shown(R"("Localize": {"key": "HI"})"), "Héllo");
    EXPECT_EQ(shown(R"("MultiKeysLocalize": {"keys": ["hi", "you"], "delimiter": ", "})"), "Héllo, you");
    // The order of the steps shows in the result: the suffix is added before the capitals, so it
    // is raised too, and the colour tag is put around the text last, so it is not. The prefix is
    // left out because nothing switches it on.
    EXPECT_EQ(
        shown(
            R"("SpecialLocalize": {"key": "hi", "prefix": "unused", "addSufix": true, "sufix": " a", "capitalize": true,
                                           "changeColor": true, "colorrgbaInHex": "ffb84a"})"),
        "<color=#ffb84a>HÉLLO A</color>");
}

TEST_F(LocalizationTest, TheShippedTableHasEveryTextOfTheCatalogue) {
    Level& level = *Level::Instance();
    for (int type = 0; type <= static_cast<int>(LevelType::SCORE); ++type) {
        // The lose descriptions depend on the type of the selected level, so the type is set there
        // before they are asked for.
        level.SelectedLevel().type = static_cast<LevelType>(type);
        const std::string goal = Level::GetGoalDescription(level.SelectedLevel().type);
        for (const std::string& key :
             {goal, goal + "_win", level.GetLoseDescription(static_cast<LoseType>(type % 3)),
              level.GetLoseDescription(LoseType::NO_MORE_BALLS), Level::GetWinDescription(type % 3 + 1)})
            EXPECT_THAT(Get(key), testing::Not(testing::StartsWith("ERROR")));
    }
    // Repeated keys are logged while the table loads, so this says something only after the
    // lookups above.
    EXPECT_EQ(CountLogged("Hay una clave repetida"), 0);
}

}  // namespace
}  // namespace glint
