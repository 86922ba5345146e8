/*
 * Checks the low-level helpers one at a time against literal results: the containers, weighted
 * choice, number and date functions, hashing, ciphers and encrypted preferences. The tests share
 * no data, so their order does not matter. Those under HelpersTest run on the engine fixture, for
 * instance to create scene objects or store preferences; the list, number and date tests need no
 * fixture.
 */
#include <gmock/gmock.h>

#include "core/containers/better_list.h"
#include "core/containers/serializable_dictionary.h"
#include "core/crypto/encrypted_player_prefs.h"
#include "core/crypto/encrypter.h"
#include "core/helpers/date_text.h"
#include "core/helpers/extension_methods.h"
#include "core/helpers/math_utils.h"
#include "engine/host/preferences.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using HelpersTest = EngineTest;

TEST(BetterList, GrowsShiftsAndSortsStably) {
    BetterList<std::string> list;
    for (const char* word : {"ccc", "bb", "x", "aa", "x"}) list.Add(word);
    list.Insert(1, "dd");
    // An index past the end appends, and RemoveAt below ignores an index equal to the size. Remove
    // takes out only the first match, so the sort gets ccc, dd, bb, aa, x, e and has to keep the
    // order of words of equal length.
    list.Insert(99, "e");
    EXPECT_TRUE(list.Remove("x"));
    list.RemoveAt(list.size);
    list.Sort([](const std::string& a, const std::string& b) { return int(a.size()) - int(b.size()); });
    const auto sorted = list.ToArray();
    EXPECT_THAT(std::vector(sorted.begin(), sorted.end()), ElementsAre("x", "e", "dd", "bb", "aa", "ccc"));

    // The loop adds to the list it walks, so it has to see the new elements and survive the growth
    // of the buffer. It stops adding at 33 elements, one more than 32, hence a buffer of 64.
    for (const std::string& word : list)
        if (list.size < 33) list.Add(word);
    EXPECT_EQ(list.buffer.size(), 64u);
    // Clear resets the size but leaves the buffer: Pop on the empty list gives an empty string,
    // and index 1 still reads the old second word.
    list.Clear();
    EXPECT_EQ(list.Pop(), "");
    EXPECT_EQ(list[1], "e");
}

TEST_F(HelpersTest, SerializableDictionaryDropsUnsetKeysButNotDeadOnes) {
    const auto dead = SceneObject::Create("Dead");
    SerializableDictionary<Ref<SceneObject>, int> table;
    // A key that was never set is dropped on the way through the serialized form. A reference to a
    // destroyed object is not the same as an unset one and keeps its entry.
    table[nullptr] = 1;
    table[dead] = 2;
    DestroyNow(dead);
    table.OnBeforeSerialize();
    table.OnAfterDeserialize();
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at(dead), 2);
    // Keys without their values cannot be paired again, so the read throws instead of filling the
    // gap.
    table._values.clear();
    EXPECT_THROW(table.OnAfterDeserialize(), std::runtime_error);
}

TEST_F(HelpersTest, WeightedChoiceFollowsTheWeights) {
    std::map<float, int> picks;
    // The weights add up to 4, so weight 1 should come up in about 1000 of the 4000 draws, and
    // weight 0 in none.
    for (int i = 0; i < 4000; ++i)
        ++picks[ExtensionMethods::RandomWeighted(std::vector{1.f, 0.f, 3.f}, std::identity())];
    EXPECT_NEAR(picks[1], 1000, 100);
    EXPECT_EQ(picks[0], 0);
}

TEST(Numbers, AreRemappedAndSmoothed) {
    EXPECT_EQ(MathUtils::RemapClamped(15, 0, 10, 200, 100), 100);
    // The target range runs downwards: a quarter of the way from 200 to 100 is 175. Above, 15 lies
    // past the source range and is held at its end.
    EXPECT_EQ(MathUtils::RemapClamped(2.5f, 0, 10, 200, 100), 175);
    std::vector<float> samples(10, 30);
    samples.resize(200, 60);
    const auto smooth = ExtensionMethods::GetLowPassFilteredCollection(samples, 0.02f);
    EXPECT_NEAR(smooth[0], 30, 0.001);
    // The input jumps from 30 to 60 at index 10. Two samples into the jump the filtered value has
    // risen by only 0.474.
    EXPECT_NEAR(smooth[11], 30.474, 0.01);
}

TEST(DateText, ReadsOnlyTheStatedForms) {
    // A lone number counts days, and two parts are hours and minutes. A dot before the hours sets
    // off days, one after the seconds a fraction.
    const std::pair<const char*, TimeSpan> spans[] = {
        {"2", 48h}, {"1:30", 90min}, {"01:02:03", 3723s}, {"1.02:00:00.25", 26h + 250ms}, {"-0:01", -1min}};
    for (const auto& [text, span] : spans) {
        EXPECT_EQ(ParseTimeSpan(text), span) << text;
        EXPECT_EQ(ParseTimeSpan(FormatTimeSpan(span)), span) << text;
    }
    for (const char* bad : {"", "24:00", "1:60", "1.5", "1:2:3:4", "soon", "99999999999"})
        EXPECT_FALSE(ParseTimeSpan(bad)) << bad;

    EXPECT_EQ(FormatDateTime(*ParseDateTime("2024-02-29 23:59:01") + 1min), "2024-03-01 00:00:01");
    for (const char* bad : {"2023-02-29 00:00:00", "2024-1-01 00:00:00", "2024-01-01", "2024-01-01 00:00:00Z"})
        EXPECT_FALSE(ParseDateTime(bad)) << bad;
}

TEST_F(HelpersTest, TheHashIsSaltedAndBlindOutsideAscii) {
    using namespace Encrypter;
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_NE(CalculateMD5Hash("abc"), Md5Hex("abc"));
    // The euro sign counts as a single question mark here, although it takes three bytes in UTF-8.
    EXPECT_EQ(CalculateMD5Hash("a€c"), CalculateMD5Hash("a?c"));
}

TEST_F(HelpersTest, CiphersMatchTheStandardAndRefuseWhatTheyCannotDo) {
    using namespace Encrypter;
    const Bytes zeros(16);
    const Bytes cipher = EnctrypRijndael(std::string(16, '\0'), zeros, zeros, 128, 128);
    // The text already fills a block of 16 bytes, so the padding adds a whole block more.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_THAT(Bytes(cipher.begin(), cipher.begin() + 4), ElementsAre(0x66, 0xe9, 0x4b, 0xd4));
    EXPECT_EQ(DecryptRijndael(cipher, zeros, zeros, 128, 128), std::string(16, '\0'));
    EXPECT_THROW(EnctrypRijndael("a", zeros, zeros, 128, 256), std::runtime_error);
    EXPECT_THROW(EnctrypRijndael("a", zeros, zeros, 256, 128), std::runtime_error);
    // 86 bytes is the most that fits in the 128-byte result: 128 - 2 * 20 - 2, the room that OAEP
    // with SHA-1 leaves.
    EXPECT_EQ(EncryptRSA(Bytes(86)).size(), 128u);
    EXPECT_THROW(EncryptRSA(Bytes(87)), std::runtime_error);
}

TEST_F(HelpersTest, TamperedPreferencesReadAsTheDefault) {
    EncryptedPlayerPrefs::SetInt("gems", 7);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gems", -1), 7);
    // Writing through the plain Preferences changes the value without what vouches for it, so the
    // encrypted read falls back to the default. Below, altering the name_used_key entry beside an
    // untouched text has the same effect.
    Preferences::SetInt("gems", 8);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gems", -1), -1);
    EncryptedPlayerPrefs::SetString("name", "Vessa");
    Preferences::SetInt("name_used_key", 4);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("name"), "");
}

}  // namespace
}  // namespace glint
