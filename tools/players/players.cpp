#include "tools/players/players.h"

#include "core/levels/level.h"
#include "elements/bodies/troll_gem.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "flight/cannon/cannon.h"
#include "play/controller/game_controller.h"
#include "play/modes/game_mode.h"
#include "play/scoring/score_manager.h"
#include "tools/players/aiming.h"
#include "tools/players/prompts.h"
#include "tools/players/side_process.h"
#include "tools/players/sights.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/game_state.h"
#include "ui/overlay/overlay.h"

namespace glint {
namespace {

constexpr float GLANCE_SECONDS = 0.25f;
constexpr float LONGEST_TURN_SECONDS = 60;
/// A level that goes this long without a shot is stuck.
constexpr float LONGEST_IDLE_SECONDS = 120;
constexpr float CASUAL_ERROR_DEGREES = 2;
constexpr int FEWEST_TRIALS = 3, MOST_TRIALS = 48;
/// The careful player stops looking once a shot beats the pace that would just win by this factor.
constexpr float PACE_MARGIN = 1.8f;

/// How a game stands after a turn.
struct Standing {
    bool played = false, won = false, lost = false;
    float goalsLeft = 0;
    /// Breaks ties: points mean a clearer board, and a lower gem is nearer its hole.
    float headway = 0;

    auto Rank() const { return std::tuple(played, !lost, won, -goalsLeft, headway); }
};

class Round {
public:
    Round(Driver& driver, RandomStream& random, std::string_view haltAt)
        : _driver(driver), _random(random), _haltAt(haltAt), _level(GameController::instance) {}

    PlayResult Play(Player player) {
        PlayResult result;
        double lastShot = Time::PreciseReal();
        while (!IsOver() && Time::PreciseReal() < lastShot + LONGEST_IDLE_SECONDS) {
            const bool ready = !Answer() && IsReady();
            const int queued = ready ? _level->cannon->RemainingBalls() : 0;
            if (ready && TakeTurn(player == Player::Careful ? ChooseCarefully() : ChooseCasually())) {
                ++result.shots;
                // The queue may still be filling at the first shot, so it alone would overstate what was spent.
                const int spent = std::min(result.shots, Level::Instance()->SelectedLevel().balls - queued + 1);
                result.ballsNeeded = std::max(result.ballsNeeded, spent);
                lastShot = Time::PreciseReal();
            } else {
                _driver.Wait(GLANCE_SECONDS);
            }
        }
        result.won = _level && _level->GameWon;
        result.decided = _level && (_level->GameWon || _level->GameLost);
        result.halted = _halted;
        return result;
    }

private:
    bool IsOver() const { return _halted || !_level || _level->GameWon || _level->GameLost; }

    /// Answers what the screen asks, unless it shows the dialog to halt at.
    bool Answer() {
        _halted = _halted || (!_haltAt.empty() && IsDialogOnShow(_haltAt));
        return !_halted && AnswerPrompt(_driver);
    }

    bool IsReady() const {
        return _level->HasEntered() && _level->numBallsAlive == 0 && _level->cannon->RemainingBalls() > 0 &&
               !_level->cannon->locked && !_level->undoInProgress && !Overlay::Instance()->IsShowed();
    }

    /// A tutorial may hold the barrel where it wants it; the shot is taken all the same.
    bool TakeTurn(float degrees) {
        AimAt(_driver, degrees);
        if (IsOver() || !Fire(_driver)) return false;
        for (const double end = Time::PreciseReal() + LONGEST_TURN_SECONDS;
             !IsOver() && _level->numBallsAlive > 0 && Time::PreciseReal() < end;) {
            if (!Answer()) _driver.Wait(GLANCE_SECONDS);
        }
        // Loose bodies, melting ice and creatures go on for a moment after the last ball.
        _driver.WaitUntil([&] { return IsOver(); }, 1);
        return true;
    }

    /// The most appealing first; `whim` lets lesser ones jump the queue.
    std::vector<Sight> RankedSights(float whim) {
        std::vector<Sight> sights = SurveyBoard();
        for (Sight& sight : sights) sight.appeal += _random.Range(0.f, whim);
        std::ranges::stable_sort(sights, std::greater(), &Sight::appeal);
        return sights;
    }

    float ChooseCasually() {
        // The sum of three uniform draws from -1 to 1 is near enough a bell curve of deviation 1.
        float slip = 0;
        for (int draw = 0; draw < 3; ++draw) slip += _random.Range(-1.f, 1.f);
        const float degrees = RankedSights(0.25f).front().degrees + slip * CASUAL_ERROR_DEGREES;
        return std::clamp(degrees, Cannon::MIN_ANGLE_USER, Cannon::MAX_ANGLE_USER);
    }

    // The game is deterministic, so repeating a trial's input here repeats its outcome.
    float ChooseCarefully() {
        const std::vector<Sight> sights = RankedSights(1.2f);
        const float goalsLeft = Assess().goalsLeft;
        const float goodEnough = goalsLeft * (1 - PACE_MARGIN / static_cast<float>(_level->cannon->RemainingBalls()));
        Standing best;
        float choice = sights.front().degrees;
        for (int trial = 0; trial < MOST_TRIALS; ++trial) {
            const float degrees = sights[trial].degrees;
            SideProcess copy([&] { return ToBytes(TakeTurn(degrees) ? Assess() : Standing()); });
            const std::optional<Standing> outcome = FromBytes<Standing>(copy.Finish());
            if (!outcome) throw std::runtime_error(fmt::format("a shot at {} degrees crashes the game", degrees));
            if (!outcome->played) break;
            if (outcome->Rank() > best.Rank()) std::tie(best, choice) = std::pair(*outcome, degrees);
            if (best.won || (trial + 1 >= FEWEST_TRIALS && !best.lost && best.goalsLeft <= goodEnough)) break;
        }
        return choice;
    }

    Standing Assess() const {
        constexpr float POINTS_PER_UNIT_OF_DROP = 5000, POINTS_PER_BALL = 20000;
        float headway = static_cast<float>(_level->scoreManager->Score());
        headway += POINTS_PER_BALL * static_cast<float>(_level->cannon->RemainingBalls());
        for (const Ref<TrollGem>& gem : Scenes::FindAll<TrollGem>())
            headway -= POINTS_PER_UNIT_OF_DROP * gem->Object()->Position().y;
        // A sculpture's own counter takes in the blocks that were hit out of turn.
        const std::size_t blocks = BlocksToHit().size();
        const float goalsLeft =
            blocks > 0 ? static_cast<float>(blocks) : _level->gameMode->GetRemainingGoalsPercentage();
        return {true, _level->GameWon, _level->GameLost, goalsLeft, headway};
    }

    Driver& _driver;
    RandomStream& _random;
    std::string _haltAt;
    bool _halted = false;
    Ref<GameController> _level;
};

}  // namespace

PlayResult PlayLevel(Driver& driver, Player player, RandomStream& random, std::string_view haltAt) {
    return Round(driver, random, haltAt).Play(player);
}

}  // namespace glint
