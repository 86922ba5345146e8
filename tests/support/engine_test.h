/// A test with a running engine: simulated time, a fresh data folder, no screen and no sound.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/host/files.h"
#include "engine/host/log.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"

namespace glint {

/// Assets under tests/data/ are found before the shipped ones. Any error in the log that was not expected fails
/// the test.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the run and begins another with `settings`, and so on the same data folder.
    void Restart();

    void RunFrames(int count = 1);
    /// In real seconds, at the game's target frame rate.
    void RunFor(float seconds);
    /// False if the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 60);

    /// Adds an object written as in a scene file.
    Ref<SceneObject> Build(std::string_view node);
    /// Adds or shadows an asset, such as "templates/Lamp.json", for this test.
    void WriteAsset(const std::string& file, std::string_view content);

    /// Errors that contain this text no longer fail the test, and at least one must come.
    void ExpectError(std::string text);
    /// How many lines of any kind have contained this text.
    int CountLogged(std::string_view text) const;

    HostSettings settings;
    std::optional<Runtime> runtime;

private:
    TemporaryFolder _folder;
    Log::Subscription _subscription;
    std::vector<std::string> _lines, _expectedErrors;
};

}  // namespace glint
