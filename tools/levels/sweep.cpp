#include "tools/levels/sweep.h"

#include <fmt/format.h>

#include <sstream>

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "elements/events.h"
#include "elements/gadgets/bellow_wind_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/events.h"
#include "flight/shot/cast_masks.h"
#include "play/controller/game_controller.h"

namespace glint {
namespace {

enum class Way { PLAIN, SUPER_AIM, SUPER_AIM_SLOWED };
constexpr Way WAYS[] = {Way::PLAIN, Way::SUPER_AIM, Way::SUPER_AIM_SLOWED};
constexpr QualityLevel QUALITIES[] = {QualityLevel::LOWEST, QualityLevel::LOW, QualityLevel::MEDIUM,
                                      QualityLevel::HIGH};
/// The time scale of the close-up of a deciding shot.
constexpr float SLOW_MOTION = 0.05f;
/// How near the ball's bounce must come to the line's mark.
constexpr float TOLERANCE = 0.05f;
/// A mark this low sits on the water, where a line ends and a ball sinks without a bounce: the surface, 4.85, and a
/// ball's radius.
constexpr float WATER_HEIGHT = 5.1f;
/// Farther than this from the ball, nothing touches it.
constexpr float TOUCH_GAP = 0.02f;
/// A piece that has moved this far is not where the line saw it.
constexpr float MOVED = 0.005f;
constexpr float SHOT_SECONDS = 40;

/// What touches the ball, other balls left out.
std::vector<Ref<Collider>> Touching(const Ball& ball) {
    std::vector<Ref<Collider>> touching =
        Physics::OverlapCircle(ball.Object()->Position2D(), ball.radius + TOUCH_GAP, CastMasks::Flight());
    std::erase_if(touching, [](const Ref<Collider>& collider) { return collider->IsTrigger(); });
    return touching;
}

/// Where every solid piece of the board stands, and whether it is there at all: a geyser's steam comes and goes.
struct Board {
    struct Piece {
        Ref<Collider> collider;
        bool live = false;
        Vec2 position;
    };
    std::vector<Piece> pieces;
    /// Where each bellows blew as the line was drawn.
    std::vector<std::pair<Ref<BellowWindObject>, std::pair<float, float>>> winds;
};

Board BoardNow() {
    Board board;
    for (const Ref<Collider>& collider : Scenes::FindAll<Collider>(Search::All)) {
        if (!collider->IsTrigger() && !collider->Object()->Get<Ball>()) {
            board.pieces.push_back({collider, collider->IsLive(), collider->Object()->Position2D()});
        }
    }
    for (const Ref<BellowWindObject>& bellows : Scenes::FindAll<BellowWindObject>()) {
        board.winds.emplace_back(bellows, bellows->Zone());
    }
    return board;
}

bool HasMoved(const Board& board) {
    return std::ranges::any_of(board.pieces, [](const Board::Piece& piece) {
        return !piece.collider || piece.collider->IsLive() != piece.live ||
               (piece.live && glm::distance(piece.collider->Object()->Position2D(), piece.position) > MOVED);
    });
}

/// The ball is in a bellows' band while its gust is not where it was as the line was drawn, which is another board.
bool MeetsAnotherGust(const Board& board, const Ball& ball) {
    const Vec2 at = ball.Object()->Position2D();
    return std::ranges::any_of(board.winds, [&](const std::pair<Ref<BellowWindObject>, std::pair<float, float>>& wind) {
        const auto& [bellows, zone] = wind;
        if (!bellows || bellows->Zone() == zone) return false;
        const Bounds band = bellows->Get<Collider>()->WorldBounds();
        return at.x > band.min.x - ball.radius && at.x < band.max.x + ball.radius && at.y > band.min.y - ball.radius &&
               at.y < band.max.y + ball.radius;
    });
}

/// What one run of shots follows; the bus tells it of the ball fired and of balls sent home.
struct Watch {
    Ref<Ball> ball;
    /// The followed ball's, kept when it dies.
    std::vector<Vec2> bounces;
    /// Something on the board broke or fell since the shot, so that it no longer stands as the line saw it.
    bool boardChanged = false;
    Way way = Way::PLAIN;
    std::array<SweepTally, 3> tallies;
    /// Where each shot that misses its mark is told of, when it is; the level and its quality begin each line.
    std::FILE* misses = nullptr;
    std::string shotName;

    Watch() {
        // The level controller lasts as long as the level.
        Entity* const listener = GameController::instance.Get();
        Messenger::AddListener(events::BallShot, listener, [this](Ref<SceneObject> shot) { ball = shot->Get<Ball>(); });
        Messenger::AddListener(events::BallConverted, listener, [this](Ref<Ball> old, Ref<Ball> heir) {
            if (old == ball) ball = heir;
        });
        const auto changed = [this](auto&&...) { boardChanged = true; };
        Messenger::AddListener(events::ObjectDestroyed, listener, changed);
        Messenger::AddListener(events::SnowCoverDestroyed, listener, changed);
        Messenger::AddListener(events::FragileObjectBroken, listener, changed);
        Messenger::AddListener(events::TrollCrystalDestroyed, listener, changed);
        Messenger::AddListener(events::FlurrikDestroyed, listener, changed);
        Messenger::AddListener(events::HoleUncovered, listener, changed);
        Messenger::AddListener(events::DroppableObjectDrop, listener, changed);
        Messenger::AddListener(events::BallDied, listener, [this](Ref<Ball> dead, bool) {
            if (dead == ball) bounces = dead->computedBounces;
        });
        Messenger::AddListener(events::BallInTheBox, listener, [this](Ref<Ball> resting) {
            SweepTally& tally = tallies[static_cast<int>(way)];
            ++tally.rests;
            const bool moving = !resting->IsInTheBox() && glm::length(resting->lastVelocity) > RestCheck::STILL_SPEED;
            tally.restsMoving += moving;
            // A ball that bounced off the ceiling as it was judged has left it by now, but it touched it all the same.
            tally.restsInFreeFall += moving && Touching(*resting).empty() && resting->Rest().Contacts().empty();
        });
    }
};

/// Each of the ball's bounces up to the one at the mark lies on a contact of the line's, in the line's order. The line
/// has contacts that the ball does not count, each step through a bellows' band, so that the ball's are a choice of
/// them; any other bounce of the ball's is one that the line did not show.
bool KeepsEveryContact(const TrajectoryData& line, const std::vector<Vec2>& bounces, Vec2 mark) {
    const std::vector<std::vector<Vec3>>& segments = line.lineData.linePoints;
    std::size_t segment = 1;
    for (const Vec2& bounce : bounces) {
        while (segment < segments.size() &&
               (segments[segment].empty() || glm::distance(bounce, Vec2(segments[segment].front())) >= TOLERANCE)) {
            ++segment;
        }
        if (segment == segments.size()) return false;
        ++segment;
        if (glm::distance(bounce, mark) < TOLERANCE) return true;
    }
    return false;
}

std::string Points(const std::vector<Vec2>& points) {
    std::string text;
    for (const Vec2& point : points) text += fmt::format(" ({:.3f}, {:.3f})", point.x, point.y);
    return text;
}

/// The line's contacts, where each of its segments after the first begins, and its mark, beside the ball's bounces.
void TellMiss(const Watch& watch, float degrees, float miss, const TrajectoryData& line,
              const std::vector<Vec2>& bounces) {
    static const char* const WAY_NAMES[] = {"plain", "super aim", "super aim, slowed"};
    std::vector<Vec2> contacts;
    for (std::size_t i = 1; i < line.lineData.linePoints.size(); ++i) {
        if (!line.lineData.linePoints[i].empty()) contacts.emplace_back(line.lineData.linePoints[i].front());
    }
    fmt::print(watch.misses, "{} {}, {} degrees: missed by {:.3f}\n  mark{}\n  line{}\n  ball{}\n", watch.shotName,
               WAY_NAMES[static_cast<int>(watch.way)], degrees, miss, Points({line.lineData.indicatorPosition}),
               Points(contacts), Points(bounces));
    std::fflush(watch.misses);
}

/// Fires one shot as the line shows it, and follows the ball until all balls are at rest.
void Shoot(Driver& driver, float degrees, Watch& watch) {
    const Way way = watch.way;
    SweepTally& tally = watch.tallies[static_cast<int>(way)];
    GameController& game = *GameController::instance;
    Cannon& cannon = *game.cannon;
    while (cannon.RemainingBalls() < 2) cannon.AddBall();
    // A line that is still drawing itself back after the last shot would not be drawn anew.
    driver.WaitUntil([&] { return cannon.pool->GetFirstBall() && !cannon.locked && !cannon.drawer->IsHiding(); }, 10);

    cannon.SetRotation(degrees);
    cannon.drawer->superAim = way != Way::PLAIN;
    cannon.drawer->draw = true;
    cannon.drawer->DrawLong(cannon.GetDrawLongData());
    const TrajectoryData line = cannon.drawer->trajectoryData;
    const auto board = BoardNow();

    Ref<Ball>& ball = watch.ball;
    std::vector<Vec2>& bounces = watch.bounces;
    ball = nullptr;
    bounces.clear();
    watch.boardChanged = false;
    const float timeScale = Time::Scale();
    // The cannon fires once the ball has reached the barrel.
    const bool fired = driver.WaitUntil([&] { return cannon.Shoot(); }, 5) &&
                       driver.WaitUntil([&] { return static_cast<bool>(ball); }, 5);
    if (fired && way == Way::SUPER_AIM_SLOWED) game.StartRoutine(game.ChangeTimeScale(SLOW_MOTION, 0, 0));

    driver.WaitUntil(
        [&] {
            if (ball && !ball->IsGone()) bounces = ball->computedBounces;
            if (ball && !ball->IsGone() && MeetsAnotherGust(board, *ball)) watch.boardChanged = true;
            return !ball || ball->IsGone() || !ball->simulated;
        },
        SHOT_SECONDS);
    const bool stood = !watch.boardChanged && !HasMoved(board);
    if (way == Way::SUPER_AIM_SLOWED) {
        game.StartRoutine(game.ChangeTimeScale(timeScale, 0, 0));
        driver.WaitUntil([&] { return Time::Scale() == timeScale; }, 1);
    }
    driver.WaitUntil([&] { return game.ballsAlive.empty() || game.GameWon || game.GameLost; }, SHOT_SECONDS);
    if (!fired) return;

    ++tally.shots;
    const Vec2 mark = line.lineData.indicatorPosition;
    const bool onAContact = !line.trajectory.empty() && glm::distance(mark, Vec2(line.trajectory.back())) > 1e-4f;
    if (!onAContact || mark.y < WATER_HEIGHT) return;
    if (!stood) {
        ++tally.changed;
        return;
    }
    ++tally.shown;
    // The mark is on the line's last contact, which is one of the first bounces that the line allows; a curve may take
    // the ball back into computed flight for more after that.
    float miss = INFINITY;
    const std::size_t allowed = way == Way::PLAIN ? 1 : cannon.drawer->superAimSteps;
    for (std::size_t i = 0; i < std::min(bounces.size(), allowed); ++i) {
        miss = std::min(miss, glm::distance(bounces[i], mark));
    }
    if (watch.misses && miss >= TOLERANCE) TellMiss(watch, degrees, miss, line, bounces);
    tally.kept += miss < TOLERANCE;
    tally.everyKept += miss < TOLERANCE && KeepsEveryContact(line, bounces, mark);
    tally.worstMiss = std::max(tally.worstMiss, std::min(miss, 99.f));
}

std::string Serialize(const std::array<SweepTally, 3>& tallies) {
    std::ostringstream out;
    for (const SweepTally& t : tallies) {
        out << t.shots << ' ' << t.changed << ' ' << t.shown << ' ' << t.kept << ' ' << t.everyKept << ' '
            << t.worstMiss << ' ' << t.rests << ' ' << t.restsMoving << ' ' << t.restsInFreeFall << ' ';
    }
    return out.str();
}

std::array<SweepTally, 3> Deserialize(const std::string& text) {
    std::istringstream in(text);
    std::array<SweepTally, 3> tallies;
    for (SweepTally& t : tallies) {
        in >> t.shots >> t.changed >> t.shown >> t.kept >> t.everyKept >> t.worstMiss >> t.rests >> t.restsMoving >>
            t.restsInFreeFall;
    }
    return tallies;
}

}  // namespace

void SweepTally::Add(const SweepTally& other) {
    shots += other.shots;
    changed += other.changed;
    shown += other.shown;
    kept += other.kept;
    everyKept += other.everyKept;
    worstMiss = std::max(worstMiss, other.worstMiss);
    rests += other.rests;
    restsMoving += other.restsMoving;
    restsInFreeFall += other.restsInFreeFall;
}

std::array<SweepTally, 3> SweepLevel(ProvingGround& ground, const LevelData& level, int angles, bool tellMisses) {
    std::array<SweepTally, 3> total;
    for (const QualityLevel quality : QUALITIES) {
        AppConfig::Instance()->SetQualityLevel(quality);
        const std::string answer = ground.Inspect(level, [&](Driver& driver) {
            // It lives as long as the copy of the game that runs the shots.
            static Watch watch;
            watch.misses = tellMisses ? stderr : nullptr;
            watch.shotName = fmt::format("{} {}", level.name, EnumName(quality));
            for (const Way each : WAYS) {
                watch.way = each;
                for (int i = 0; i < angles; ++i) {
                    const GameController& game = *GameController::instance;
                    if (game.GameWon || game.GameLost) break;
                    const float degrees = Lerp(Cannon::MIN_ANGLE + 4, Cannon::MAX_ANGLE - 4, (i + 0.5f) / angles);
                    Shoot(driver, degrees, watch);
                }
            }
            return Serialize(watch.tallies);
        });
        const std::array<SweepTally, 3> tallies = Deserialize(answer);
        for (int way = 0; way < 3; ++way) total[way].Add(tallies[way]);
    }
    return total;
}

}  // namespace glint
