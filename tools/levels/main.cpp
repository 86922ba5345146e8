/*
 * Runs one task, picked by name on the command line, on each selected level in turn. The flags
 * fill a Request, and Serve boots one ProvingGround, looks the task up in a table and hands it the
 * level and the Request. A task reports failure by throwing: Serve prints the reason, counts the
 * level and goes on, so one bad level does not end the run. The exit code is a success only when
 * no level failed.
 */
#include <fmt/format.h>

#include <thread>

#include "app/flags.h"
#include "engine/scene/enum_names.h"
#include "tools/levels/balance.h"
#include "tools/levels/board_rules.h"
#include "tools/levels/sweep.h"

namespace glint {
namespace {

// The initial values are the defaults, since parsing overwrites only the options that are given.
struct Request {
    std::string task, folder = ".";
    std::vector<std::string> levels;
    int seeds = 40, carefulSeeds = 5, angles = 8;
    bool misses = false, starsOnly = false;
    // The standard lets hardware_concurrency give 0 when it cannot tell; Play then still runs, one
    // attempt at a time.
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
};

// The rules are read inside the copy of the game where the board stands, and the text comes back;
// empty text means that none is broken.
void Check(ProvingGround& ground, const LevelData& level, const Request&) {
    const std::string faults = ground.Inspect(level, [&](Driver&) { return BrokenRules(level); });
    if (!faults.empty()) throw std::runtime_error("it breaks the rules:\n" + faults);
}

// Rules come first, so no game is played on a board that breaks them. A first loss leads to a
// second round from seed 1 again, and one win in it is enough.
void Prove(ProvingGround& ground, const LevelData& level, const Request& request) {
    Check(ground, level, request);
    // One lost game in several is luck; the report asks for more.
    constexpr int CHANCES = 3;
    Attempt attempt = ground.Play(level, Player::Careful, 1).front();
    // Ordering by `won` puts true above false, so this picks a won attempt if there is one.
    if (!attempt.won) attempt = std::ranges::max(ground.Play(level, Player::Careful, CHANCES), {}, &Attempt::won);
    if (!attempt.won) throw std::runtime_error("the careful player lost");
    fmt::print("{}: won with {} of {} balls\n", level.name, attempt.ballsNeeded, level.balls);
}

void Picture(ProvingGround& ground, const LevelData& level, const Request& request) {
    ground.Inspect(level, [&](Driver& driver) {
        constexpr float GOAL_CARD_SECONDS = 4;
        // The picture is taken only after this wait, counted from when the level has been entered.
        driver.Wait(GOAL_CARD_SECONDS);
        driver.Screenshot(fmt::format("{}/{}.png", request.folder, level.name));
        // Inspect needs a string as its answer; this one is ignored.
        return "";
    });
}

void Rebalance(ProvingGround& ground, const LevelData& level, const Request& request) {
    // Balance runs to its end before anything is written, so if it throws, the catalogue file
    // keeps its line.
    WriteToCatalogue(Balance(ground, level, request.seeds, request.starsOnly));
}

// Prints one row of a table. A lost game lowers the figures but does not fail the level, unlike in
// Prove.
void Report(ProvingGround& ground, const LevelData& level, const Request& request) {
    const auto careful = ground.Play(level, Player::Careful, request.carefulSeeds);
    const auto casual = ground.Play(level, Player::Casual, request.seeds);
    fmt::print("| {} | {} | {} | {}/{} | {:.0f}% | {:.0f}% | {} | {} |\n", level.name, EnumName(level.type),
               level.balls, std::ranges::count(careful, true, &Attempt::won), careful.size(), 100 * WinRate(casual),
               100 * TargetWinRate(level), WinningScore(casual, 0.5f), fmt::join(level.scores, ", "));
}

void Sweep(ProvingGround& ground, const LevelData& level, const Request& request) {
    // Static, so it adds up over all levels of the run: the "all" columns in the last level's rows
    // are the totals.
    static std::array<SweepTally, 3> total;
    const std::array<SweepTally, 3> tallies = SweepLevel(ground, level, request.angles, request.misses);
    const char* const ways[] = {"plain", "super aim", "super aim, slowed"};
    for (int way = 0; way < 3; ++way) {
        const SweepTally& t = tallies[way];
        total[way].Add(t);
        const SweepTally& all = total[way];
        fmt::print("| {} | {} | {} | {} | {}/{}/{} | {:.3f} | {}/{}/{} | all: {}/{}/{} of {}, {} changed; {}/{}/{} |\n",
                   level.name, ways[way], t.shots, t.changed, t.everyKept, t.kept, t.shown, t.worstMiss,
                   t.restsInFreeFall, t.restsMoving, t.rests, all.everyKept, all.kept, all.shown, all.shots,
                   all.changed, all.restsInFreeFall, all.restsMoving, all.rests);
    }
    // On a board that stands, the first contact is never anywhere but where the line shows it.
    const SweepTally& plain = tallies[0];
    // Changed shots are not in `shown`, so a piece that moved cannot fail the level; 11 kept of 12
    // shown does. The super aim ways are printed but never fail it.
    if (plain.kept < plain.shown) throw std::runtime_error("a plain shot's first contact missed the aim line's mark");
}

// The keys are also the values that the command line accepts for TASK, so a task added here needs
// no other registration.
const std::map<std::string, void (*)(ProvingGround&, const LevelData&, const Request&)> TASKS = {
    {"check", Check},       {"prove", Prove},   {"picture", Picture},
    {"balance", Rebalance}, {"report", Report}, {"sweep", Sweep}};

/// Goes on after a level that fails, and gives the number that did.
int Serve(const HostSettings& settings, const Request& request) {
    // Booted once for all levels. An exception here or from Select is not tied to a level, so it
    // leaves Serve and ends the run.
    ProvingGround ground(settings, request.jobs);
    int failures = 0;
    for (const LevelData& level : ground.Select(request.levels)) {
        try {
            TASKS.at(request.task)(ground, level, request);
        } catch (const std::exception& error) {
            fmt::print("{}: FAILED: {}\n", level.name, error.what());
            ++failures;
        }
        // Shows each level's result as soon as it is done, even when the output goes to a pipe or
        // a file.
        std::fflush(stdout);
    }
    return failures;
}

}  // namespace
}  // namespace glint

int main(int argc, char** argv) {
    using namespace glint;

    HostSettings settings{.calendarStart = SIMULATED_CALENDAR_START};
    Request request;
    CLI::App flags("Checks, proves and balances Glintmoor's levels; see docs/levels.md.", "glintmoor-levels");
    AddSizeFlag(flags, settings);
    flags.add_option("TASK", request.task, "What to do")->required()->check(CLI::IsMember(TASKS));
    flags.add_option("LEVELS", request.levels, "Names, or parts of names; all levels without any");
    flags.add_option("--seeds", request.seeds, "Attempts by the casual player")->check(CLI::PositiveNumber);
    flags.add_option("--careful-seeds", request.carefulSeeds, "Attempts by the careful player in a report")
        ->check(CLI::PositiveNumber);
    flags.add_option("--jobs", request.jobs, "Attempts at a time")->check(CLI::PositiveNumber);
    flags.add_flag("--stars-only", request.starsOnly, "Let `balance` keep the balls and set the stars alone");
    flags.add_option("--into", request.folder, "The folder for pictures");
    flags.add_option("--angles", request.angles, "Shots of each way at each quality in a sweep")
        ->check(CLI::PositiveNumber);
    flags.add_flag("--misses", request.misses,
                   "Tell of each shot of a sweep that missed its mark, on the standard error");
    // Returns from main by itself on a bad option or a call for help, before any game is booted.
    CLI11_PARSE(flags, argc, argv);

    try {
        return Serve(settings, request) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
