// Most telling in a build with the sanitizers: the readers may refuse their input, but must do nothing worse.
#include "core/helpers/string_stream_format.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "core/rules/business_rules.h"
#include "engine/math/random.h"
#include "engine/scene/resources.h"
#include "tests/support/services_test.h"

namespace glint {
namespace {

// Each test passes Torture a well-formed sample and a callback that reads it. An exception that
// leaves the callback fails the test, so a callback whose reader refuses by throwing has to catch
// that refusal itself, as Catalogue does.
class DamagedInputTest : public ServicesTest {
protected:
    /// Feeds the reader the text cut short, with random bytes, and with its values swapped for awkward ones.
    static void Torture(const std::string& text, const std::function<void(const std::string&)>& read) {
        constexpr int ROUNDS = 150;
        constexpr const char* AWKWARD[] = {
            "null", "true", "[]", "{}", "\"\"", "-2147483648", "2147483647", "1e300", "99999999999999999999"};
        // The fixed seed gives each run the same sequence of damage, so a failure can be repeated.
        RandomStream random(7);
        const auto somewhere = [&] { return random.Range(0, static_cast<int>(text.size())); };
        for (int round = 0; round < ROUNDS; ++round) {
            EXPECT_NO_THROW(read(text.substr(0, somewhere())));

            std::string scrambled = text;
            // The damage grows with the rounds: rounds 0 to 9 overwrite one byte, round 149 up to
            // fifteen, fewer if a position is drawn twice.
            for (int i = 0; i <= round; i += 10) scrambled[somewhere()] = static_cast<char>(random.Next());
            EXPECT_NO_THROW(read(scrambled));

            // The search starts anywhere, so it can land inside a number and swap only its tail.
            // With no digit left to the right, the round ends without a swap.
            const auto number = text.find_first_of("0123456789", somewhere());
            if (number == std::string::npos) continue;
            // Digits and dots go together, so 1.5 is swapped whole, while a minus sign in front
            // stays. For a number that ends the text the search gives npos and the length is huge,
            // which replace cuts down to the end of the string.
            const auto length = text.find_first_not_of("0123456789.", number) - number;
            EXPECT_NO_THROW(read(std::string(text).replace(number, length, random.Pick(AWKWARD))));
        }
        // The brackets balance, so it is the depth of the nesting, not a missing end, that the
        // reader has to survive.
        EXPECT_NO_THROW(read(std::string(100'000, '[') + std::string(100'000, ']')));
    }
};

TEST_F(DamagedInputTest, Configuration) {
    const auto parse = [](const std::string& text) { AppConfig::Instance()->ParseConfig(text); };
    Torture(*Resources::Text("Config"), parse);
    Torture(
        R"({"specialOffers": true, "specialOffersData": {"Android": [{"id": "a", "inapp": "p", "price": 1.5, "repetitions": 2,
        "initTime": "2026-01-01 10:00:00", "duration": "1.02:00:00.5", "offset": "3", "elems": {"Coins": 5}}]}})",
        parse);
}

TEST_F(DamagedInputTest, Catalogue) {
    Level& level = *Level::Instance();
    ExpectError("LevelsData.json: ");
    Torture(R"({"a": {"number": 0, "branch": 0, "type": 9, "balls": 9, "scores": [1, 2, 3], "extra": 4, "random": 1,
                      "tutorial": 2, "rewards": {"COINS": 5}, "flurriks": {"MAX": 1}}})",
            [&](const std::string& text) {
                // This reader takes its text from an asset, so each variant is written there
                // before the reload. A runtime_error is an accepted refusal; another type of
                // exception still reaches Torture and fails.
                WriteAsset("LevelsData.json", text);
                try {
                    level.ReloadLevelsInfo();
                } catch (const std::runtime_error&) {
                }
                // The catalogue is walked after a refusal too, so that whatever a failed reload
                // leaves behind is also used.
                for (const auto& [index, data] : level.levelsData()) data->numStars();
            });
}

TEST_F(DamagedInputTest, Rules) {
    Torture("({boots>=3} && !{payer}) || ({lifetime < 60} and !(False or {spentCoins!=10}))",
            [](const std::string& text) { BusinessRules::Instance()->CheckCondition(text); });
}

TEST_F(DamagedInputTest, Translations) {
    ExpectError("");
    Torture("KEY,English,German,Notes\r\na,\"1,\"\"2\"\"\nthree\",x\\ny,n\nb,,\"\",4", [](const std::string& text) {
        // Loading alone would not touch the cells again; choosing a column and looking up a key
        // runs the lookup on the damaged table as well.
        Localization::Instance()->LoadCSV(text);
        Localization::Instance()->SelectLanguage("German");
        Localization::Instance()->Get("a");
    });
}

TEST_F(DamagedInputTest, Record) {
    ExpectError("");
    VelmoraUser& user = SaveManager::User();
    user.SetScore(3, 1200);
    user.SetStar(3, 2);
    user.SetIntProgressPref("seen", 1);
    user.SetCoins(40);
    Torture(user.ToJson(true, true), [](const std::string& text) {
        // A refusal is an empty result and is fine. A record that was accepted has to survive
        // being written and read once more.
        if (const auto read = VelmoraUser::FromJson(text)) {
            EXPECT_TRUE(VelmoraUser::FromJson(read->ToJson(true, true))) << "what was read can be saved and read again";
        }
    });
    Torture(StringStreamFormat::Encode(std::string(130, '1')), StringStreamFormat::Decode);
}

}  // namespace
}  // namespace glint
