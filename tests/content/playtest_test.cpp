#include <gmock/gmock.h>

#include "tests/support/game_test.h"

namespace glint {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PlaytestTest : public GameTest {
protected:
    void ExpectFailure(const std::string& script, const std::string& message) {
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<PlaytestFailure>(HasSubstr(message))) << script;
    }
};

TEST_F(PlaytestTest, ACommandThatFailsNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\ndance", "script:3: dance: there is no such command"},
        {"wait soon", "is not a number"},
        {"tap 0.5", "an argument is missing"},
        {"wait 0 0", "too many arguments"},
        {"until LevelLoaded\nwait 0.1\nuntil LevelLoaded 0.1", "script:3: until LevelLoaded 0.1: it was never"},
        {"click Nothing", "it cannot be clicked"},
        {"expect won true", "script:1: expect won true"},
        {"level 0 9999", "there is no such level"},
    };
    for (const auto& [script, message] : cases) ExpectFailure(script, message);
}

TEST_F(PlaytestTest, AMissingTranslationFailsTheScriptUnlessAllowed) {
    WriteAsset(
        "scenes/Sign.json",
        R"({"objects": [{"name": "Sign", "components": {"Widget": {}, "Label": {}, "Localize": {"key": "lost"}}}]})");
    ExpectError("no translation of \"lost\"");
    ExpectFailure("scene Sign\nwait 0.1", "the game logged: There is no translation of \"lost\"");
    Play("restart\nallow no translation\nscene Sign\nwait 0.1");
}

TEST_F(PlaytestTest, AMissingAssetFailsTheScript) {
    WriteAsset("scenes/Bare.json", R"({"objects": [{"name": "Lamp", "template": "No/Lamp"}]})");
    ExpectError("No/Lamp");
    ExpectFailure("scene Bare", "No/Lamp");
}

}  // namespace
}  // namespace glint
