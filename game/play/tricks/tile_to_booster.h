/// Turns balls that wait in the cannon into booster balls, and shows the signs of the trick shots that earn them.
#pragma once

#include <deque>
#include <vector>

#include "core/kinds.h"
#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "play/tricks/special_shot.h"

namespace glint {

class Ball;
class Cannon;
class PowerupCandidate;
class SpecialShotsMessageConfig;

class TileToBooster final : public Component {
public:
    Ref<Cannon> cannon;
    Template growingBoosterBallPrefab, fireBoosterBallPrefab, scoreBoosterBallPrefab, doubleBoosterBallPrefab,
        shockwaveBoosterBallPrefab, gummyBoosterBallPrefab;

    /// The booster tiles, and the effects with which they appear.
    Template growingBoosterCircle, fireBoosterCircle, doubleBoosterCircle, scoreBoosterCircle, shockwaveBoosterCircle;
    Template growingParticle, fireParticle, doubleParticle, scoreParticle, shockwaveParticle;
    float boosterAppearTime = 0.4f;
    Curve boosterAppearCurve;
    /// What may stand in a new tile's way.
    LayerMask canBeCreatedMask;

    Template bouncyBallMessage, scoreMultiplierMessage, wallToWallMessage, crackCeilingMessage, colorDashMessage,
        superSlideMessage, longShotMessage, rimshotMessage;
    /// The least time from one sign to the next.
    float timeBetweenSpecialShots = 1;

    static void Describe(TypeBuilder<TileToBooster>& type);

    /// Queues the trick's sign, which gives its points and its booster ball. The ball may be none.
    void AddSpecialShot(Ref<Ball> ball, SpecialShot shot, Booster booster);

    /// Reserves the first normal ball of the queue, or else the last ball, passing over those that are reserved
    /// already. The cannon is locked until each reservation has been replaced, delivered to or released.
    Ref<Ball> FindBoosterCandidate();
    void Release(Ref<Ball> reserved);
    /// `whileArriving` is for a ball that is still rolling into the queue.
    void ReplaceBall(Ref<Ball> ball, BallType type, bool whileArriving);
    /// Replaces the reserved ball or, when that is none or has left the queue, the best one that is there now.
    void Deliver(Ref<Ball> reserved, BallType type);
    /// None for a kind that has no booster ball.
    Template BoosterBallOf(BallType type) const;

    /// Without a candidate the tile is left unplaced. None for a booster that has no tile.
    Ref<SceneObject> CreateBoosterTile(Ref<PowerupCandidate> candidate, Booster booster, bool particles);

private:
    struct SpecialShotInfo {
        Vec3 position;
        SpecialShot specialShot;
        Booster booster;
    };

    void OnStart() override;
    Routine ShowQueuedSigns();
    void ShowSign(const SpecialShotInfo& info);
    void Convert(Ref<Ball> ball, BallType type, bool whileArriving) const;
    Routine Appear(Ref<SceneObject> tile, Vec3 scale) const;

    Ref<SpecialShotsMessageConfig> messagesConfig;
    int bouncyballPoints = 0, scoreMultiplierPoints = 0, wallToWallPoints = 0, crackCeilingPoints = 0,
        colordashPoints = 0, superslidePoints = 0, longshotPoints = 0, rimshotMasterPoints = 0;
    std::deque<SpecialShotInfo> specialShotQueue;
    bool queueRunning = false;
    std::vector<Ref<Ball>> _ballsBeingConverted;
};

}  // namespace glint
