/*
 * Boots the game once, then does each attempt or inspection in a side process that enters the
 * level and sends its result back. A log listener keeps the first failure, and FailOnErrors turns
 * it into an exception at set points. Because Enter alters the catalogue, the progress and the
 * random state, it is called only inside those processes.
 */
#include "tools/levels/proving_ground.h"

#include <deque>

#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "play/controller/game_controller.h"
#include "play/scoring/score_manager.h"
#include "tools/players/prompts.h"
#include "tools/players/side_process.h"
#include "tools/playtest/shortcuts.h"

namespace glint {
namespace {

// The limit for each long wait, and in Inspect also the number of one-second rounds.
constexpr float PATIENCE_SECONDS = 90;

// Replaces whatever data folder the settings name, so that a run keeps its data in the temporary
// one.
HostSettings InFolder(HostSettings settings, const TemporaryFolder& folder) {
    settings.dataFolder = folder.Path();
    return settings;
}

}  // namespace

// Members are built in their declared order: the folder before the runtime that uses it, and the
// error text and listener before the runtime, so that failures logged while booting are caught
// too.
ProvingGround::ProvingGround(HostSettings settings, int jobs)
    : _jobs(jobs),
      _subscription(Log::Listen([this](LogKind kind, std::string_view message, std::string_view) {
          // Later failures are dropped, as they often follow from the first.
          if (IsFailure(kind) && _firstError.empty()) _firstError = message;
      })),
      _runtime(InFolder(std::move(settings), _folder)),
      _driver(_runtime) {
    Scenes::Load(0);
    _driver.WaitUntil([&] { return _driver.LastBroadcastFrame("LevelLoaded") >= 0; }, PATIENCE_SECONDS);
    FailOnErrors();
}

void ProvingGround::FailOnErrors() const {
    if (!_firstError.empty()) throw std::runtime_error("the game logged: " + _firstError);
}

// A name matches anywhere, so "1" picks both "1" and "12". The levels are copies, which a caller
// can change freely.
std::vector<LevelData> ProvingGround::Select(const std::vector<std::string>& names) const {
    std::vector<LevelData> chosen;
    for (const auto& entry : Level::Instance()->levelsData()) {
        const auto matches = [&](const std::string& name) { return entry.second->name.find(name) != name.npos; };
        if (names.empty() || std::ranges::any_of(names, matches)) chosen.push_back(*entry.second);
    }
    if (chosen.empty()) throw std::runtime_error("the catalogue has no such level");
    return chosen;
}

// Puts the caller's version into the catalogue first, so that a changed number of balls is what
// gets played.
void ProvingGround::Enter(const LevelData& level, int seed) {
    *Level::Instance()->GetLevel(level.number + 1, level.branch) = level;
    // Level number 4 of the main path needs 4 wins before it; a level on branch 7 needs 7,
    // whatever its own number.
    const int levelsBefore = level.branch == LevelIndex::MAIN_PATH ? level.number : level.branch;
    WinFirstLevels(levelsBefore);
    // Seeded right before loading, so that random numbers drawn earlier do not shift the level's.
    Random::Seed(seed);
    const bool loaded = GoToLevel(_driver, level.branch, level.number);
    // Checked before `loaded`, so that a logged cause is reported rather than the bare failure to
    // load.
    FailOnErrors();
    if (!loaded) throw std::runtime_error("it does not load");
}

std::vector<Attempt> ProvingGround::Play(const LevelData& level, Player player, int seeds) {
    const auto attempt = [&](int seed) {
        Enter(level, seed);
        RandomStream random(seed);
        Attempt result{PlayLevel(_driver, player, random)};
        if (result.won) {
            // A win is not over at once: the score is read only after it is saved and the final
            // party has ended, or patience runs out.
            _driver.WaitUntil(
                [&] {
                    return SaveManager::User().GetScore(level.codifiedIndex) >= 0 &&
                           _driver.LastBroadcastFrame("FinalPartyEnded") >= 0;
                },
                PATIENCE_SECONDS);
        }
        FailOnErrors();
        if (!result.decided) throw std::runtime_error("it was neither won nor lost");
        result.score = GameController::instance->scoreManager->Score();
        return ToBytes(result);
    };

    std::vector<Attempt> attempts;
    std::deque<SideProcess> running;
    // Keeps up to `_jobs` attempts running and collects the oldest first, so results stay in seed
    // order. With 2 jobs and 3 seeds, seed 1 is collected once 2 has started, seed 2 once 3 has,
    // and an extra turn collects 3.
    for (int seed = 1; seed <= seeds || !running.empty(); ++seed) {
        if (seed <= seeds) running.emplace_back([&] { return attempt(seed); });
        if (seed < seeds && std::ssize(running) < _jobs) continue;
        const std::optional<Attempt> result = FromBytes<Attempt>(running.front().Finish());
        // As results come in seed order, the number collected so far plus one is the seed that
        // failed.
        if (!result) throw std::runtime_error(fmt::format("seed {} failed", attempts.size() + 1));
        attempts.push_back(*result);
        running.pop_front();
    }
    return attempts;
}

std::string ProvingGround::Inspect(const LevelData& level, const std::function<std::string(Driver&)>& look) {
    SideProcess copy([&] {
        Enter(level, 1);
        for (int second = 0; second < PATIENCE_SECONDS && !GameController::instance->HasEntered(); ++second) {
            // A prompt can hold up the entry, so each round answers one before it waits for up to
            // a second.
            AnswerPrompt(_driver);
            _driver.WaitUntil([] { return GameController::instance->HasEntered(); }, 1);
        }
        std::string answer = look(_driver);
        FailOnErrors();
        return answer;
    });
    // An empty string is a valid answer; only a missing one means failure.
    if (std::optional<std::string> answer = copy.Finish()) return *answer;
    throw std::runtime_error("it could not be inspected");
}

}  // namespace glint
