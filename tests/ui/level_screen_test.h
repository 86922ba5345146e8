/// A test that begins in a running level without a tutorial.
#pragma once

#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "play/controller/game_controller.h"
#include "tests/support/game_test.h"
#include "ui/overlay/overlay.h"
#include "ui/screen/game_ui_controller.h"

namespace glint {

class LevelScreenTest : public GameTest {
protected:
    // The quality is stored before the level starts, so the level opens with it. The helper
    // returns void because ASSERT_TRUE leaves the function it stands in, which here is the helper
    // and not the test.
    void EnterLevel(QualityLevel quality = QualityLevel::LOW) {
        Play(fmt::format("pref LastQualityBenchmark {}\nprogress 3\nwait 1\nlevel 0 1", static_cast<int>(quality)));
        ASSERT_TRUE(Game().WaitUntil([] { return GameController::instance->HasEntered(); }, 10));
        Play("await no dialogs\nwait 1");
    }

    /// Counts from now on.
    std::shared_ptr<int> Count(std::string event) {
        // The observer and the caller share the counter, so it stays valid whichever of them lives
        // longer.
        auto count = std::make_shared<int>();
        Messenger::Observe([=](std::string_view name) { *count += name == event; });
        return count;
    }

    static bool Dimmed() { return Overlay::Instance()->IsShowed(); }
};

}  // namespace glint
