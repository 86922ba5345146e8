/// A test with the core services running, as the boot scene leaves them, but with no scene loaded.
#pragma once

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/player/save_manager.h"
#include "engine/scene/template.h"
#include "tests/support/engine_test.h"

namespace glint {

class ServicesTest : public EngineTest {
protected:
    ServicesTest() { StartServices(); }

    /// The shipped configuration, the player record and the sound hub. Call it again after `Restart`.
    void StartServices() {
        AppConfig::Instance()->LoadConfig();
        SaveManager::Instance()->Init();
        Instantiate(Template::Load("Singleton/SoundManager"));
        Messenger::Observe([heard = _heard](std::string_view name) { heard->emplace_back(name); });
        RunFrames();
    }

    /// How often the event has been broadcast since the services started.
    int CountBroadcasts(std::string_view name) const { return static_cast<int>(std::ranges::count(*_heard, name)); }

private:
    /// Shared, as the run ends after this part of the fixture does.
    std::shared_ptr<std::vector<std::string>> _heard = std::make_shared<std::vector<std::string>>();
};

}  // namespace glint
