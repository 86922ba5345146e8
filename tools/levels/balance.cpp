#include "tools/levels/balance.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <regex>

#include "core/helpers/strings.h"
#include "core/levels/level.h"
#include "engine/math/math.h"

namespace glint {
namespace {

constexpr int FEWEST_BALLS = 6, MOST_BALLS = 20;
constexpr int GENTLE_LEVELS = 10, LAST_LEVEL = 105, LEVELS_PER_WAVE = 5;
constexpr float GENTLE_RATE = 0.95f, FIRST_WAVE_RATE = 0.8f, LAST_WAVE_RATE = 0.3f, WAVE_HEIGHT = 0.1f;
/// A side branch is a reward, and a tutorial a lesson: neither is a test.
constexpr float BRANCH_RATE = 0.7f, TUTORIAL_RATE = 0.85f;
/// No level may be harder than this for the casual player.
constexpr float LOWEST_RATE = 0.15f;
/// On the gentle levels a good win, one that leaves this many balls or more, earns the second star four times in five
/// and the third every other time.
constexpr int SEVERAL_BALLS = 3;
constexpr float GOOD_WIN_SECOND_STAR = 0.2f, GOOD_WIN_THIRD_STAR = 0.5f;

int RoundScore(int score) { return std::max(1, (score + 250) / 500) * 500; }

/// The number of balls with which the casual player comes nearest the target; `rate` plays and remembers a count.
int FindBalls(ProvingGround& ground, LevelData level, int seeds, const std::function<float(int)>& rate) {
    // One round with balls to spare tells, for every smaller number, how many of its attempts would have won.
    level.balls = MOST_BALLS;
    const std::vector<Attempt> generous = ground.Play(level, Player::Casual, seeds);
    for (level.balls = FEWEST_BALLS; level.balls < MOST_BALLS; ++level.balls) {
        const auto wins = [&](const Attempt& attempt) { return attempt.won && attempt.ballsNeeded <= level.balls; };
        if (static_cast<float>(std::ranges::count_if(generous, wins)) >=
            TargetWinRate(level) * static_cast<float>(seeds))
            break;
    }

    // That is an estimate, since the length of the queue shifts the game's timing; the real thing has the last word.
    // Taking the fewest balls that reach the target would overshoot it by half a ball's worth on average, so the
    // count is walked to where the target lies between two neighbours, and the nearer of them is kept.
    const float target = TargetWinRate(level);
    int balls = level.balls;
    while (rate(balls) < target && balls < MOST_BALLS) ++balls;
    while (balls > FEWEST_BALLS && rate(balls - 1) >= target) --balls;
    // A tie goes to the count that meets the target; in floats it would go either way.
    constexpr float TIE = 1e-4f;
    if (balls > FEWEST_BALLS && rate(balls) >= target && target - rate(balls - 1) + TIE < rate(balls) - target &&
        rate(balls - 1) >= LOWEST_RATE)
        --balls;
    return balls;
}

}  // namespace

bool IsGentle(const LevelData& level) {
    return level.branch <= LevelIndex::MAIN_PATH && level.number + 1 <= GENTLE_LEVELS;
}

float TargetWinRate(const LevelData& level) {
    const int place = level.number + 1;
    if (level.branch > LevelIndex::MAIN_PATH) return BRANCH_RATE;
    if (IsGentle(level)) return GENTLE_RATE;
    if (Level::Instance()->GetTutorialByLevel(level.codifiedIndex) != Tutorials::NONE) return TUTORIAL_RATE;
    const float trend =
        Lerp(FIRST_WAVE_RATE, LAST_WAVE_RATE, InverseLerp(GENTLE_LEVELS, LAST_LEVEL, static_cast<float>(place)));
    const float intoWave = static_cast<float>(level.number % LEVELS_PER_WAVE) / (LEVELS_PER_WAVE - 1);
    return trend + Lerp(WAVE_HEIGHT, -WAVE_HEIGHT, intoWave);
}

float WinRate(const std::vector<Attempt>& attempts) {
    return static_cast<float>(std::ranges::count(attempts, true, &Attempt::won)) / static_cast<float>(attempts.size());
}

int WinningScore(const std::vector<Attempt>& attempts, float share) {
    std::vector<int> scores;
    for (const Attempt& attempt : attempts) {
        if (attempt.won) scores.push_back(attempt.score);
    }
    std::ranges::sort(scores);
    return scores.empty() ? 0 : scores[RoundToInt(share * static_cast<float>(scores.size() - 1))];
}

LevelData Balance(ProvingGround& ground, LevelData level, int seeds, bool keepBalls) {
    const float target = TargetWinRate(level);
    std::map<int, std::vector<Attempt>> played;
    const auto rate = [&](int balls) {
        if (!played.contains(balls)) {
            LevelData trial = level;
            trial.balls = balls;
            played[balls] = ground.Play(trial, Player::Casual, seeds);
        }
        return WinRate(played[balls]);
    };
    if (!keepBalls) level.balls = FindBalls(ground, level, seeds, rate);
    rate(level.balls);
    const std::vector<Attempt>& attempts = played[level.balls];
    std::vector<std::string> rates;
    for (const auto& [count, games] : played) {
        rates.push_back(fmt::format("{} balls {:.0f}%", count, 100 * WinRate(games)));
    }
    fmt::print("{}: {} balls; the casual player wins {:.0f}%, and should win {:.0f}% (measured: {})\n", level.name,
               level.balls, 100 * WinRate(attempts), 100 * target, fmt::join(rates, ", "));
    if (WinRate(attempts) == 0) throw std::runtime_error("the casual player never wins it");

    // Any win earns the first star; on a score level it marks the goal on the score bar, the one place it shows.
    const std::optional<int> goal =
        level.type == LevelType::SCORE ? Strings::ParseInt(level.extra.value_or("")) : std::nullopt;
    const int one = goal.value_or(RoundScore(WinningScore(attempts, 0) / 3));
    // A win that took more shots scores more, so the casual player's median would ask a good player for more than a
    // good win brings; early on the stars go by the good wins alone.
    std::vector<Attempt> goodWins;
    std::ranges::copy_if(attempts, std::back_inserter(goodWins), [&](const Attempt& attempt) {
        return attempt.won && level.balls - attempt.ballsNeeded >= SEVERAL_BALLS;
    });
    const bool gentle = IsGentle(level) && !goodWins.empty();
    const int two = std::max(
        one + 500, RoundScore(gentle ? WinningScore(goodWins, GOOD_WIN_SECOND_STAR) : WinningScore(attempts, 0.5f)));
    const int three = RoundScore(gentle ? WinningScore(goodWins, GOOD_WIN_THIRD_STAR) : WinningScore(attempts, 0.9f));
    level.scores = {one, two, std::max(two + 500, three)};
    fmt::print("{}: median win {}, {} good wins of {} (from {} to {}), stars {}\n", level.name,
               WinningScore(attempts, 0.5f), goodWins.size(), attempts.size(), WinningScore(goodWins, 0),
               WinningScore(goodWins, 1), fmt::join(level.scores, ", "));
    return level;
}

void WriteToCatalogue(const LevelData& level) {
    const std::string path = Assets::Find("LevelsData.json").value();
    std::string text = Files::Read(path).value();
    const std::size_t start = text.find('"' + level.name + '"'), length = text.find('\n', start) - start;
    std::string line = text.substr(start, length);
    line = std::regex_replace(line, std::regex(R"("balls": *\d+)"), fmt::format(R"("balls": {})", level.balls));
    line = std::regex_replace(line, std::regex(R"("scores": *\[[^\]]*\])"),
                              fmt::format(R"("scores": [{}])", fmt::join(level.scores, ", ")));
    if (!Files::Replace(path, text.replace(start, length, line))) throw std::runtime_error("cannot write " + path);
}

}  // namespace glint
