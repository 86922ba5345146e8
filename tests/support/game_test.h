/// A test that plays the real game, and may look inside it between commands.
#pragma once

#include "tests/support/engine_test.h"
#include "tools/playtest/playtest.h"

namespace glint {

/// The game boots with the first command that lets time pass, so `pref`, `progress` and `WriteAsset` come before
/// that. Restart with the `restart` command. An expected error needs both `allow` and `ExpectError`.
class GameTest : public EngineTest {
protected:
    /// Runs playtest commands, one to a line. A failed one ends the test.
    void Play(std::string_view script) { playtest.RunScript(script, "script"); }
    Driver& Game() { return playtest.Game(); }

    Playtest playtest{[this]() -> Runtime& {
        Restart();
        return *runtime;
    }};
};

}  // namespace glint
