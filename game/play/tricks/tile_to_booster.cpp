/*
 * Turns rewarded tricks into signs, and waiting balls into booster balls; it also puts booster
 * tiles on the board. Tricks enter a queue, and one routine shows their signs at intervals, giving
 * each sign this component to work with. A waiting ball is reserved by `FindBoosterCandidate`,
 * which locks the cannon, and the reservation ends through `Release`, `ReplaceBall` or `Deliver`.
 * `_ballsBeingConverted` ties these together: the lock is lifted when a release empties it, so
 * whoever reserves a ball must also end the reservation.
 */
#include "play/tricks/tile_to_booster.h"

#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "elements/boosters/booster_object.h"
#include "elements/candidates/powerup_candidate.h"
#include "elements/movement/movement.h"
#include "engine/animation/tween.h"
#include "engine/host/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "play/controller/game_controller.h"
#include "play/scoring/score_manager.h"
#include "play/tricks/special_shot_message.h"

namespace glint {
namespace {

using Self = TileToBooster;

// How long the particles of a new tile live before they are destroyed.
constexpr float APPEAR_EFFECT_SECONDS = 2;

// Holds pointers to members, so one table serves the field declarations, the check at the start
// and the creation of tiles.
struct TileKind {
    const char* name;
    Template Self::*tile;
    Template Self::*particle;
};

/// In the order of `Booster`, as far as there are tiles.
constexpr TileKind TILES[] = {
    {"growingBoosterCircle", &Self::growingBoosterCircle, &Self::growingParticle},
    {"fireBoosterCircle", &Self::fireBoosterCircle, &Self::fireParticle},
    {"doubleBoosterCircle", &Self::doubleBoosterCircle, &Self::doubleParticle},
    {"scoreBoosterCircle", &Self::scoreBoosterCircle, &Self::scoreParticle},
    {"shockwaveBoosterCircle", &Self::shockwaveBoosterCircle, &Self::shockwaveParticle},
};

// Adds a component of the same type for each movement, then copies its declared fields, so the
// tile moves with the settings of the place it stands on.
void CopyMovements(const SceneObject& from, SceneObject& to) {
    for (const Ref<Movement>& movement : from.GetAll<Movement>())
        to.Add(movement->Type()).CopyDeclaredFields(*movement);
}

}  // namespace

void TileToBooster::Describe(TypeBuilder<TileToBooster>& type) {
    for (const TileKind& kind : TILES) type.Field(kind.name, kind.tile);
    type.Field("cannon", &Self::cannon)
        .Required("growingBoosterBallPrefab", &Self::growingBoosterBallPrefab)
        .Required("fireBoosterBallPrefab", &Self::fireBoosterBallPrefab)
        .Required("scoreBoosterBallPrefab", &Self::scoreBoosterBallPrefab)
        .Required("doubleBoosterBallPrefab", &Self::doubleBoosterBallPrefab)
        .Required("shockwaveBoosterBallPrefab", &Self::shockwaveBoosterBallPrefab)
        .Required("gummyBoosterBallPrefab", &Self::gummyBoosterBallPrefab)
        .Field("growingParticle", &Self::growingParticle)
        .Field("fireParticle", &Self::fireParticle)
        .Field("doubleParticle", &Self::doubleParticle)
        .Field("scoreParticle", &Self::scoreParticle)
        .Field("shockwaveParticle", &Self::shockwaveParticle)
        .Field("boosterAppearTime", &Self::boosterAppearTime)
        .Field("boosterAppearCurve", &Self::boosterAppearCurve)
        .Field("canBeCreatedMask", &Self::canBeCreatedMask)
        .Required("bouncyBallMessage", &Self::bouncyBallMessage)
        .Required("scoreMultiplierMessage", &Self::scoreMultiplierMessage)
        .Required("wallToWallMessage", &Self::wallToWallMessage)
        .Required("crackCeilingMessage", &Self::crackCeilingMessage)
        .Required("colorDashMessage", &Self::colorDashMessage)
        .Required("superSlideMessage", &Self::superSlideMessage)
        .Required("longShotMessage", &Self::longShotMessage)
        .Required("rimshotMessage", &Self::rimshotMessage)
        .Field("timeBetweenSpecialShots", &Self::timeBetweenSpecialShots);
}
GLINT_COMPONENT(TileToBooster);

void TileToBooster::OnStart() {
    messagesConfig = Object()->GetOrAdd<SpecialShotsMessageConfig>();
    if (!messagesConfig) Log::Error("{}: : a SpecialShotsMessageConfig component is required.", Object()->Name());
    // A missing tile is only logged here, and the start goes on.
    for (const TileKind& kind : TILES) {
        if (!(this->*kind.tile)) Log::Error("{}: {} is null.", Object()->Name(), kind.name);
    }

    const auto points = [](const char* key) { return ScoreManager::Points("specialshots", key); };
    bouncyballPoints = points("bouncyballPoints");
    scoreMultiplierPoints = points("scoreMultiplierPoints");
    wallToWallPoints = points("walltoWallPoints");
    crackCeilingPoints = points("crackCeilingPoints");
    colordashPoints = points("colordashPoints");
    superslidePoints = points("superslidePoints");
    longshotPoints = points("longshotPoints");
    rimshotMasterPoints = points("rimshotMasterPoints");
}

// The position is stored now, because the ball may have moved or be gone when its turn comes.
// Without a ball the sign appears at this component's own object.
void TileToBooster::AddSpecialShot(Ref<Ball> ball, SpecialShot shot, Booster booster) {
    specialShotQueue.push_back({(ball ? ball->Object() : Object())->Position(), shot, booster});
    if (!queueRunning) StartRoutine(ShowQueuedSigns());
}

// Three tricks queued together with an interval of t appear at about 0, t and 2t. The wait also
// follows the last sign, so a trick added meanwhile keeps its distance and is picked up by the
// same loop.
Routine TileToBooster::ShowQueuedSigns() {
    queueRunning = true;
    while (!specialShotQueue.empty()) {
        ShowSign(specialShotQueue.front());
        // `ShowSign` gets the entry by reference, so it may leave the queue only afterwards.
        specialShotQueue.pop_front();
        co_await Seconds(timeBetweenSpecialShots);
    }
    queueRunning = false;
}

void TileToBooster::ShowSign(const SpecialShotInfo& info) {
    // In the order of `SpecialShot`.
    const std::pair<Template, int> signs[] = {
        {bouncyBallMessage, bouncyballPoints}, {scoreMultiplierMessage, scoreMultiplierPoints},
        {wallToWallMessage, wallToWallPoints}, {crackCeilingMessage, crackCeilingPoints},
        {colorDashMessage, colordashPoints},   {superSlideMessage, superslidePoints},
        {longShotMessage, longshotPoints},     {rimshotMessage, rimshotMasterPoints},
    };
    const auto& [sign, points] = signs[static_cast<int>(info.specialShot)];
    if (points == 0) Log::Info("Es normal que un special shot no dé puntos si se está en usando el test.");
    // Counts the sign as it is shown, before any ball has been found for the booster.
    ++GameController::instance->earnedBoosters;
    std::optional<Bounds> board;
    // A width of 0 means there are no bounds to use; `board` then stays empty and the sign is not
    // held inside anything.
    if (GameController::instance->GameBounds().Size().x > 0) board = GameController::instance->GameBounds();
    Instantiate(sign, info.position)
        ->Get<SpecialShotMessage>()
        ->ShowMessage(this, messagesConfig, info.booster, points, board);
}

// Reserves the first free normal ball in the pool's order or, if there is none, the last free ball
// of another type. FIRE, GUMMY, NORMAL gives the NORMAL one; FIRE, GUMMY gives GUMMY. With no free
// ball it returns null and leaves the lock as it was.
Ref<Ball> TileToBooster::FindBoosterCandidate() {
    Ref<Ball> candidate;
    for (const Ref<SceneObject>& waiting : cannon->pool->GetBalls()) {
        const Ref<Ball> ball = waiting ? waiting->Get<Ball>() : nullptr;
        if (!ball || std::ranges::count(_ballsBeingConverted, ball) > 0) continue;
        candidate = ball;
        if (ball->type == BallType::NORMAL) break;
    }
    if (!candidate) return nullptr;
    _ballsBeingConverted.push_back(candidate);
    cannon->locked = true;
    return candidate;
}

// Also sweeps out reserved balls that no longer exist, which would otherwise keep the cannon
// locked. With two balls reserved, the first release leaves the lock on and the second lifts it. A
// call that removes nothing does not touch the lock.
void TileToBooster::Release(Ref<Ball> reserved) {
    const auto released =
        std::erase_if(_ballsBeingConverted, [&](Ref<Ball> ball) { return !ball || ball == reserved; });
    if (released > 0 && _ballsBeingConverted.empty() && cannon) cannon->locked = false;
}

void TileToBooster::ReplaceBall(Ref<Ball> ball, BallType type, bool whileArriving) {
    if (!ball) {
        Log::Error("TileToBooster: ball is null");
        // `Deliver` looks for another ball and comes back here only with one that exists, so the
        // two do not call each other endlessly.
        return Deliver(nullptr, type);
    }
    Release(ball);
    Convert(ball, type, whileArriving);
}

// The reserved ball may have left the pool in the meantime; the booster then goes to another
// candidate. That one is reserved and at once released by `ReplaceBall`. If there is no candidate,
// no ball is converted.
void TileToBooster::Deliver(Ref<Ball> reserved, BallType type) {
    Release(reserved);
    const bool stillWaiting = reserved && std::ranges::count(cannon->pool->GetBalls(), reserved->Object()) > 0;
    if (const Ref<Ball> ball = stillWaiting ? reserved : FindBoosterCandidate()) ReplaceBall(ball, type, false);
}

// A type without a booster ball gives an empty template, on which `Convert` does nothing.
Template TileToBooster::BoosterBallOf(BallType type) const {
    switch (type) {
        case BallType::FIRE: return fireBoosterBallPrefab;
        case BallType::GROWING: return growingBoosterBallPrefab;
        case BallType::SCORE_MULTIPLIER: return scoreBoosterBallPrefab;
        case BallType::DOUBLE_BALL: return doubleBoosterBallPrefab;
        case BallType::SHOCKWAVE: return shockwaveBoosterBallPrefab;
        case BallType::GUMMY: return gummyBoosterBallPrefab;
        default: return {};
    }
}

// Puts a booster ball in the old ball's slot, provided the old one is still in the pool.
void TileToBooster::Convert(Ref<Ball> ball, BallType type, bool whileArriving) const {
    const Template prefab = BoosterBallOf(type);
    if (!prefab || std::ranges::count(cannon->pool->GetBalls(), ball->Object()) == 0) return;
    // Read before the pool exchanges the balls, and given to the new ball after that, so a ball
    // still arriving carries on at the same speed.
    const Vec2 velocity = ball->RigidBody()->velocity;
    const Ref<Ball> booster = Instantiate(prefab, ball->Object()->Position())->Get<Ball>();
    booster->CopyBallAttributes(ball);
    if (whileArriving) booster->Collider()->material = nullptr;
    cannon->pool->ReplaceBall(ball->Object(), booster->Object());
    if (whileArriving) booster->RigidBody()->velocity = velocity;
    // The first ball's type decides how the trajectory is drawn, so a change further back leaves
    // the drawer alone.
    if (cannon->pool->GetFirstBall() == booster) cannon->drawer->ChangeConfig(type);
}

Ref<SceneObject> TileToBooster::CreateBoosterTile(Ref<PowerupCandidate> candidate, Booster booster, bool particles) {
    // The cast to an unsigned type turns a negative value into a huge one, so this single test
    // refuses both ends. With five tiles, 0 to 4 pass.
    if (static_cast<std::size_t>(booster) >= std::size(TILES)) return nullptr;
    const TileKind& kind = TILES[static_cast<int>(booster)];
    // With no candidate the caller gets a bare tile, without a place, movements or the growing
    // effect.
    if (!candidate) return Instantiate(this->*kind.tile);

    // The candidate's object is switched off but not destroyed, since its position, rotation,
    // parent, scale and movements are still read for the tile.
    SceneObject& place = *candidate->Object();
    place.SetActive(false);
    if (particles) Destroy(Instantiate(this->*kind.particle, place.Position()), APPEAR_EFFECT_SECONDS);
    const Ref<SceneObject> tile = Instantiate(this->*kind.tile, place.Position(), place.Rotation(), place.Parent());
    candidate->DestroyDummyCollider();
    candidate->instantiatedCandidate = tile->Get<BoosterObject>();
    CopyMovements(place, *tile);
    StartRoutine(Appear(tile, place.LocalScale()));
    return tile;
}

Routine TileToBooster::Appear(Ref<SceneObject> tile, Vec3 scale) const {
    Board::PlaySound(&GameSounds::boosterAppear);
    const auto grow = [tile, scale](float factor) {
        // The tile can be destroyed while it is still growing, so it is tested at each step.
        if (tile) tile->SetLocalScale(scale * factor);
    };
    co_await Tween(boosterAppearTime, grow, boosterAppearCurve);
    // Sets the exact final scale, even if the curve does not end at 1.
    grow(1);
}

}  // namespace glint
