#include "tools/players/traveller.h"

#include <cstdio>

#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_test.h"
#include "map/map_controller.h"
#include "play/controller/game_controller.h"
#include "tools/players/players.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/game_state.h"
#include "ui/level_dialogs/level_popover_map.h"

namespace glint {
namespace {

/// Long enough for a dialog to settle, and for a tutorial to take over from it.
constexpr float GLANCE_SECONDS = 2;
/// Outside a level: this long without winning or opening anything is being stuck.
constexpr int MOST_IDLE_GLANCES = 200;
constexpr double ROAD_BLOCK_WAIT_SECONDS = 3600;

/// What always stands on the screen, costs coins or leads away from the road.
constexpr std::string_view BUTTONS_TO_LEAVE[] = {"Settings", "Pause",   "Wheel",  "Coins", "Lives",
                                                 "Buy",      "BuySpin", "Unlock", "Quit"};

/// The next thing to do on the map.
struct Errand {
    /// As `click` knows it.
    std::string name;
    /// The main level at which it lies.
    int place = 0;
    /// None for a chest.
    std::optional<LevelIndex> level;
};

std::optional<Errand> NextErrand(int lastLevel) {
    const VelmoraUser& player = SaveManager::User();
    const auto unwon = [&](const LevelData* level) { return level && player.GetStars(level->codifiedIndex) < 1; };
    for (int place = 1; place <= lastLevel; ++place) {
        if (unwon(Level::Instance()->GetLevel(place, LevelIndex::MAIN_PATH))) {
            return Errand{fmt::format("Level {}", place), place, LevelIndex{place - 1, LevelIndex::MAIN_PATH}};
        }
        for (int number = 1; const LevelData* side = Level::Instance()->GetLevel(number, place); ++number) {
            if (unwon(side))
                return Errand{fmt::format("Level {}-{}", place, number), place, LevelIndex{number - 1, place}};
        }
        const std::string chest = fmt::format("chest_{}", place);
        if (AppConfig::Instance()->GetTreasure(chest) && player.GetIntProgressPref(chest) == 0) {
            return Errand{fmt::format("Chest {}", place), place, std::nullopt};
        }
    }
    return std::nullopt;
}

class Traveller {
public:
    Traveller(Driver& driver, RandomStream& random, std::string_view haltAt)
        : _driver(driver), _random(random), _haltAt(haltAt) {}

    /// Stopped at the dialog that it was told to leave up.
    bool Halted() const { return !_haltAt.empty() && IsDialogOnShow(_haltAt); }

    /// Does the most sensible thing on the screen. False when there is nothing left to do.
    bool Step(const std::optional<Errand>& errand) {
        const Ref<GameController> level = GameController::instance;
        if (level && !level->GameWon && !level->GameLost) {
            const PlayResult played = PlayLevel(_driver, Player::Careful, _random, _haltAt);
            return played.decided || played.halted;
        }
        if (level) {
            if (!Click(level->GameWon ? "Continue" : "Retry")) PressAnyButton();
            return true;
        }
        // What the errand opened comes first: a chest's lesson, say, waits for its own button.
        const bool openedLastTime = std::exchange(_openedErrand, false);
        if (errand && !openedLastTime && Click(errand->name)) return _openedErrand = true;
        const bool wrongLevel =
            Scenes::FindFirst<LevelPopoverMap>() && (!errand || errand->level != Level::Instance()->selectedLevelIndex);
        if ((wrongLevel && Click("Close")) || Click("Play") || PressAnyButton()) return true;
        if (errand) LookFor(*errand);
        return errand || !MapController::instance;
    }

private:
    bool Click(std::string_view name) {
        const std::optional<Vec2> pixel = FindClickable(name);
        if (pixel) _driver.Tap(*pixel);
        return pixel.has_value();
    }

    /// Gets through dialogs and tutorials that it does not know by trying their buttons.
    bool PressAnyButton() {
        std::vector<TappableButton> buttons = TappableButtons();
        std::erase_if(buttons, [](const TappableButton& tappable) {
            return std::ranges::count(BUTTONS_TO_LEAVE, tappable.button->Object()->Name()) > 0;
        });
        if (!buttons.empty()) _driver.Tap(_random.Pick(buttons).pixel);
        return !buttons.empty();
    }

    /// Waits out a road block; scrolls towards the errand's level when the levels in sight lie all on one side of
    /// it, and to and fro in ever wider sweeps when they do not tell.
    void LookFor(const Errand& errand) {
        if (errand.level && errand.level->Branch == LevelIndex::MAIN_PATH && FindClickable("Roadblock")) {
            Calendar::Advance(ROAD_BLOCK_WAIT_SECONDS);
            _driver.Wait(GLANCE_SECONDS);
            Click("Roadblock");
            return;
        }
        if (std::exchange(_sought, errand.name) != errand.name) _sweep = _stepsLeft = 0;
        if (const std::optional<std::pair<int, int>> seen = PlacesInSight();
            seen && (errand.place < seen->first || errand.place > seen->second)) {
            constexpr float LONG_DRAG = 0.3f;
            _sweep = _stepsLeft = 0;
            return Drag(errand.place > seen->second ? LONG_DRAG : -LONG_DRAG);
        }
        if (_stepsLeft-- == 0) _stepsLeft = ++_sweep;
        constexpr float SHORT_DRAG = 0.15f;
        Drag(_sweep % 2 == 1 ? SHORT_DRAG : -SHORT_DRAG);
    }

    /// Down the screen, which brings later levels into sight; a share of the picture's height.
    void Drag(float length) {
        constexpr float DRAG_SECONDS = 0.8f;
        _driver.Drag(PointAt(0.5f, 0.5f - length / 2), PointAt(0.5f, 0.5f + length / 2), DRAG_SECONDS);
    }

    /// The lowest and the highest main level at which an open level or a branch's chest in sight lies. A chest
    /// stands where its branch leaves the road, and may be all there is to go by among locked levels.
    static std::optional<std::pair<int, int>> PlacesInSight() {
        std::optional<std::pair<int, int>> seen;
        for (const Clickable& clickable : Clickables()) {
            int place = 0;
            if (std::sscanf(clickable.name.c_str(), "Level %d", &place) != 1 &&
                std::sscanf(clickable.name.c_str(), "Chest %d", &place) != 1)
                continue;
            seen =
                seen ? std::pair(std::min(seen->first, place), std::max(seen->second, place)) : std::pair(place, place);
        }
        return seen;
    }

    Driver& _driver;
    RandomStream& _random;
    std::string _haltAt;
    std::string _sought;
    bool _openedErrand = false;
    int _sweep = 0, _stepsLeft = 0;
};

}  // namespace

bool TravelTo(Driver& driver, int lastLevel, RandomStream& random, std::string_view haltAt) {
    constexpr float BOOT_SECONDS = 20;
    driver.WaitUntil([&] { return driver.LastBroadcastFrame("LevelLoaded") >= 0; }, BOOT_SECONDS);
    Traveller traveller(driver, random, haltAt);
    std::string lastErrand;
    for (int glances = 0; glances < MOST_IDLE_GLANCES; ++glances) {
        driver.Wait(GLANCE_SECONDS);
        if (traveller.Halted()) return true;
        const std::optional<Errand> errand = NextErrand(lastLevel);
        if (errand && std::exchange(lastErrand, errand->name) != errand->name) glances = 0;
        if (!traveller.Step(errand)) return !errand;
        if (traveller.Halted()) return true;
    }
    return false;
}

}  // namespace glint
