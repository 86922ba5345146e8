/*
 * Runs the engine inside a test frame by frame, with a data folder of its own, and fails the test
 * on a logged error that it did not expect. The constructor listens to the log before it starts
 * the runtime, so errors during the start count too.
 */
#include "tests/support/engine_test.h"

#include "engine/scene/scene_builder.h"
#include "engine/scene/time.h"

namespace glint {

EngineTest::EngineTest() {
    _subscription = Log::Listen([this](LogKind kind, std::string_view message, std::string_view) {
        _lines.emplace_back(message);
        const auto matches = [&](const std::string& text) { return message.find(text) != message.npos; };
        // An expected text excuses each message that contains it, however often it is logged.
        if (IsFailure(kind) && std::ranges::none_of(_expectedErrors, matches)) ADD_FAILURE() << "logged: " << message;
    });
    settings.dataFolder = _folder.Path() + "/data";
    settings.calendarStart = SIMULATED_CALENDAR_START;
    Restart();
}

EngineTest::~EngineTest() {
    // Shut down first, so that errors logged on the way out still reach the listener and the
    // counts below.
    runtime.reset();
    for (const std::string& text : _expectedErrors) EXPECT_GT(CountLogged(text), 0) << "never logged: " << text;
}

void EngineTest::Restart() {
    // Read while the old runtime still exists, so the new one carries on from its date. The data
    // folder stays the same, so saved data outlives the restart.
    if (runtime) settings.calendarStart = Calendar::TrustedUtc();
    runtime.reset();
    runtime.emplace(settings);
    Assets::AddFolder(Files::ProgramFolder() + "/test-assets");
    Assets::AddFolder(_folder.Path() + "/assets");
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime->Frame(1.0 / Time::TargetFrameRate());
}

void EngineTest::RunFor(float seconds) {
    std::ignore = RunUntil([] { return false; }, seconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The microsecond absorbs rounding in the summed frame times, which could otherwise cost an
    // extra frame.
    const double end = Time::PreciseReal() + seconds - 1e-6;
    while (!condition()) {
        if (Time::PreciseReal() >= end) return false;
        RunFrames();
    }
    return true;
}

Ref<SceneObject> EngineTest::Build(std::string_view node) {
    const auto roots = SceneBuilder::BuildScene(Data::Parse(fmt::format(R"({{"objects": [{}]}})", node), "test"));
    SceneBuilder::Enter(roots);
    return roots.front();
}

void EngineTest::WriteAsset(const std::string& file, std::string_view content) {
    ASSERT_TRUE(Files::Replace(_folder.Path() + "/assets/" + file, content));
}

void EngineTest::ExpectError(std::string text) { _expectedErrors.push_back(std::move(text)); }

int EngineTest::CountLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(_lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace glint
