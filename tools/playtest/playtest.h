/// Runs playtest scripts against the real game. docs/playtest.md lists the commands.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/log.h"
#include "engine/math/random.h"
#include "tools/playtest/driver.h"

namespace glint {

/// A command could not do what it was asked, or the game logged an error meanwhile.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Playtest {
public:
    /// Ends the present run, if there is one, and begins another on the same data folder.
    using NewRun = std::function<Runtime&()>;

    explicit Playtest(NewRun newRun);

    /// Throws `PlaytestFailure`, naming `source` and the line.
    void RunScript(std::string_view script, std::string_view source);

    /// Starts the game from its boot scene, unless something is running already.
    Driver& Game();

private:
    class Words;

    void RunCommand(Words& words);
    void StartRun();

    void Wait(Words& words);
    void Until(Words& words);
    void Tap(Words& words);
    void Hold(Words& words);
    void Drag(Words& words);
    void Press(Words& words);
    void Move(Words& words);
    void Release(Words& words);
    void Wheel(Words& words);
    void PressKey(Words& words);
    void Click(Words& words);
    void Clock(Words& words);
    void Screenshot(Words& words);
    void State(Words& words);
    void Expect(Words& words);
    void Await(Words& words);
    void ChangeLevel(Words& words);
    void Aim(Words& words);
    void Autoplay(Words& words);
    void Answer(Words& words);
    void Travel(Words& words);
    void Monkey(Words& words);
    void Allow(Words& words);
    void Scene(Words& words);
    void Dialog(Words& words);
    void Preference(Words& words);
    void Progress(Words& words);
    void Lives(Words& words);
    void Resize(Words& words);
    void Permissions(Words& words);
    void Restart(Words& words);

    NewRun _newRun;
    std::optional<Driver> _driver;
    bool _booted = false;
    int _commandFrame = 0, _previousCommandFrame = 0;
    std::vector<std::string> _allowedErrors, _errors;
    Log::Subscription _subscription;
    /// The players' own, so that their choices do not disturb the game's.
    RandomStream _random;
};

}  // namespace glint
