/// Watches every ball in play for the eight trick shots, announces them, and has four of them rewarded.
#pragma once

#include <map>
#include <vector>

#include "elements/undo/originator.h"
#include "play/tricks/special_shot.h"

namespace glint {

class Ball;
class Camera;
class CollisionableObject;
class TileToBooster;

class SpecialShots final : public Originator {
public:
    enum class LogsLevel { none, unlockSpecialshots, all };

    /// What one ball has done so far. A trick is enabled until the ball has made it.
    struct SpecialShotsProgress {
        bool scoreMultiplierEnable = true, wallToWallEnable = true, crackTheCeilingEnable = true,
             colorDashEnable = true, superSlideEnable = true, longShotEnable = true, rimshotMasterEnable = true,
             colossalEnable = true;
        bool leftWallHit = false, rightWallHit = false;
        int bouncesCounter = 0, ceilHitsCounter = 0, colorDashCounter = 0, superSlideCounter = 0,
            rimshotMasterCounter = 0;
        /// When it entered play; a physics pause moves this on.
        double startTime = 0;
        double lastHitTime = 0;
        bool lastHitTimeInitialized = false;
        /// The level controller has been told of the present slide.
        bool slideCounted = false;
        Ref<CollisionableObject> lastHitGoal, lastCollisionableObj;
        /// The last piece of the present slide.
        Ref<CollisionableObject> previousCollisionableObj;

        void OnObjectHit(Ref<CollisionableObject> element);
        void FollowSlide(Ref<CollisionableObject> element);
    };

    int hitsScoreMultiplier = 20;
    int hitsCrackCeiling = 2;
    /// Goal hits, of which no two in a row are on the same goal.
    int hitsColorDash = 10;
    int hitsSuperSlide = 10;
    int hitsRimshotMaster = 3;
    /// Seconds between two hits.
    float timeLongShot = 2;
    /// Seconds in play.
    float timeColossalBall = 12;
    bool enableSpecialShots = true;
    bool enableBroadcasting = true;
    LogsLevel logs = LogsLevel::unlockSpecialshots;
    Ref<TileToBooster> tileToBooster;

    /// How often `ManageSpecialShot` has run in this level.
    int specialShots = 0;

    static void Describe(TypeBuilder<SpecialShots>& type);

    /// Rewards the trick if it has a booster that is unlocked, and the cannon a ball to give it to.
    void ManageSpecialShot(Ref<Ball> ball, SpecialShot shot);
    void TestSpecialShot(SpecialShot shot) { ManageSpecialShot(nullptr, shot); }
    /// Brings back the default thresholds and switches.
    void Reset();

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento&) override { currentSpecialShots.clear(); }

private:
    void OnStart() override;
    void OnLevelLoaded(Ref<Camera> camera);
    void OnBallInScene(Ref<SceneObject> ballObject);
    void OnObjectHit(Ref<CollisionableObject> element, Ref<Ball> ball);
    void OnBallConverted(Ref<Ball> oldBall, Ref<Ball> newBall);
    void OnBallEnd(Ref<Ball> ball);
    void OnGameWon();
    void OnPausePhysics(bool pause);

    Routine CheckTimeInGame();
    void CheckSpecialShots(Ref<Ball> ball);
    void CheckScoreMultiplier(Ref<Ball> ball, SpecialShotsProgress& progress);
    void CheckWallToWall(Ref<Ball> ball, SpecialShotsProgress& progress);
    void CheckCrackTheCeiling(Ref<Ball> ball, SpecialShotsProgress& progress);
    void CheckColorDash(Ref<Ball> ball, SpecialShotsProgress& progress);
    void CheckSuperSlide(Ref<Ball> ball, SpecialShotsProgress& progress);
    void CheckLongShot(Ref<Ball> ball, SpecialShotsProgress& progress);
    void CheckRimshotMaster(Ref<Ball> ball, SpecialShotsProgress& progress);
    void CheckColossalBall(Ref<Ball> ball, SpecialShotsProgress& progress);
    /// Does all that follows from a trick, unless the ball has made it before.
    void Recognise(SpecialShot shot, bool& enabled, Ref<Ball> ball, const SpecialShotsProgress& progress);
    void Announce(SpecialShot shot, Ref<Ball> ball) const;
    void Trace(std::string_view message) const;

    std::map<Ref<Ball>, SpecialShotsProgress> currentSpecialShots;
    std::vector<Ref<SceneObject>> boosterCandidates;
    RoutineHandle _clock;
    /// When the present pause began.
    double pauseTime = 0;
    bool gamePaused = false;
};

}  // namespace glint
