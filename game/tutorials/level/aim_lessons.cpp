// Teaching an angle: the barrel snaps to it, and for super aim a ball first shows where it leads.
#include <algorithm>

#include "core/bus/messenger.h"
#include "core/quality/ondemand_constants.h"
#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "tutorials/level/landscape_tutorials_manager.h"
#include "tutorials/props/button_pointers.h"
#include "tutorials/visuals/rotate_rotator.h"

namespace glint {

namespace {

// The barrel is caught when it comes closer than this to the taught angle. It is also the ceiling
// for the reach that grows back after a snap.
constexpr float SNAP_DEGREES = 5;
/// The snap's reach trails the barrel by this share of itself.
constexpr float SNAP_SLACK = 0.1f;
// For this many seconds after a snap only shooting is allowed.
constexpr float SNAP_HOLD_TIME = 1;
// Both count FingerMoved events. A snap resets the count for the release but not the one that
// opens shooting.
constexpr int DRAGS_TO_ALLOW_SHOTS = 6, DRAGS_TO_RELEASE = 8;

constexpr float TURN_TIME = 0.7f, PAUSE_BEFORE_SHOT = 0.5f;
constexpr float TEXT_NARROWING = 300, TEXT_LIFT = 30;
constexpr float BALL_DEPTH = -25;
constexpr int BALL_ORDER = 4;
/// In points of the path: where a fresh trail begins, and how far from the end the ball starts to sparkle.
constexpr int TRAIL_CUTS[] = {11, 36};
constexpr int SPARKLING_POINTS = 20, LAST_RETRACTION = 5;

Cannon& LevelCannon() { return *GameController::instance->cannon; }

// The trail is a child of the ball and follows it until it is given another parent.
Ref<SceneObject> AddTrail(const std::string& name, Ref<SceneObject> ball) {
    return Instantiate(Template::Load(OndemandConstants::PARTICLES_PREFABS_PATH + name), ball);
}

/// A ball that only shows: nothing moves it and it touches nothing.
Ref<Ball> MakeDemonstrationBall(Vec2 place) {
    // This copies the ball that the cannon's pool holds, so its body must be made kinematic and
    // its collider switched off before a routine can place it frame by frame. Trails added
    // afterwards are not lifted by the loop below and keep their own sorting.
    const Ref<SceneObject> object = Instantiate(LevelCannon().pool->ball, {place, BALL_DEPTH});
    object->Get<Body>()->kinematic = true;
    object->Get<Collider>()->SetEnabled(false);
    object->Get<Ball>()->trail->SetActive(true);
    for (const Ref<Renderer>& piece : object->GetAllInChildren<Renderer>()) {
        piece->sortingLayer = SortingLayer::Foreground;
        piece->sortingOrder = BALL_ORDER;
    }
    return object->Get<Ball>();
}

}  // namespace

// The template is hidden while the barrel sits on the angle and comes back once the player has
// dragged it free. The shot that ends the snap step leads to the next step, which closes the
// lesson.
void LandscapeTutorialsManager::SpiralStep(int step) {
    if (step > 0) return FinalTutorialsStep();
    activeTutorial = TutorialsSteps::Spiral;
    ShowTemplate();
    const auto onFix = [this] {
        instantiatedTutorial->SetActive(false);
        Messenger::Broadcast(events::FingerUp);
    };
    BeginAimSnapStep(
        SPIRAL_ANGLE, onFix, [this] { instantiatedTutorial->SetActive(true); }, false);
}

// Two parties share the work: the routine compares angles once a frame and snaps, while the
// FingerMoved listener counts drags and decides when a snapped barrel comes loose. `onFix` runs on
// a snap, `onUnfix` on the release, and `skipFirst` keeps the first snap from running `onFix`.
void LandscapeTutorialsManager::BeginAimSnapStep(float angle, std::function<void()> onFix,
                                                 std::function<void()> onUnfix, bool skipFirst) {
    aimFixedAngle = angle;
    onAimFingerMovedCallback = std::move(onUnfix);
    StartRoutine(CheckForAimSnap(std::move(onFix), skipFirst));
    AlsoAllow({"FingerMoved"});
    Messenger::AddListener(events::FingerMoved, this, &Self::OnAimFingerMoved);
}

// Runs until `aimShooted` is set. Say the barrel was snapped and is turned 3 degrees away in one
// go: the reach becomes 3. At 4 degrees it becomes 4 - 0.3 = 3.7, and from far off it stays at 5.
// Turning back to 3.6 is inside 3.7, so one frame clears `aimFixed` and the next one snaps. The
// callback is taken by value because a coroutine outlives the call that starts it.
Routine LandscapeTutorialsManager::CheckForAimSnap(std::function<void()> onFix, bool skipFirst) {
    // After a snap the reach is nil and then follows the barrel away, so that only turning back snaps again.
    for (float reach = SNAP_DEGREES; !aimShooted; co_await NextFrame()) {
        const float distance = std::abs(LevelCannon().Angle() - aimFixedAngle);
        const float slack = SNAP_SLACK * reach;
        if (!aimFixed && aimMovedAfterFixed && distance < reach) {
            reach = 0;
            SnapAim();
            if (!std::exchange(skipFirst, false)) onFix();
        } else if (distance >= reach + slack) {
            // The slack keeps the reach a little short of the barrel, so that a slight tremble
            // while turning away does not count as turning back.
            reach = std::min(SNAP_DEGREES, distance - slack);
        } else if (distance < reach) {
            aimFixed = false;
        }
    }
}

// Starts a new hold: the drag count returns to zero and `aimMovedAfterFixed` is cleared, which
// makes OnAimFingerMoved push the barrel back until enough drags have come.
void LandscapeTutorialsManager::SnapAim() {
    ListenForSnapShot();
    snapFingerMovedCounter = 0;
    aimFixed = true;
    aimMovedAfterFixed = false;
    AllowOnly({"Shoot"});
    Schedule("RestoreSnapControl", SNAP_HOLD_TIME);
    Board::PlaySound(&GameSounds::extraBall);

    Cannon& cannon = LevelCannon();
    cannon.SetRotation(aimFixedAngle);
    cannon.drawer->attenuate = false;
    if (cannon.drawer->hitIndicator) cannon.drawer->hitIndicator->SetActive(true);
}

// Adds the BallShot listener once, whether the first snap or the sixth drag comes first, and
// returns true only to the caller that added it.
bool LandscapeTutorialsManager::ListenForSnapShot() {
    if (std::exchange(onceFingerMoveAim, true)) return false;
    Messenger::AddListener(events::BallShot, this, &Self::OnBallShotSnap);
    return true;
}

void LandscapeTutorialsManager::OnAimFingerMoved(const Vec3&) {
    if (aimShooted) return;
    ++snapFingerMovedCounter;
    // The count is tested first because ListenForSnapShot has a side effect. If a snap has already
    // added the listener, this does not open the input; RestoreSnapControl does so when the hold
    // is over.
    if (++fingerMovedCounter >= DRAGS_TO_ALLOW_SHOTS && ListenForSnapShot()) AllowAll();
    if (aimMovedAfterFixed) return;
    // The cannon has heard this drag already; setting the angle takes its effect back.
    if (snapFingerMovedCounter < DRAGS_TO_RELEASE) return LevelCannon().SetRotation(aimFixedAngle);
    // After a snap, drags one to seven are undone above and the eighth is the first to keep its
    // effect. From here the routine may snap again.
    aimMovedAfterFixed = true;
    snapFingerMovedCounter = 0;
    onAimFingerMovedCallback();
}

void LandscapeTutorialsManager::RestoreSnapControl() {
    // A shot during the hold leaves this call still scheduled, and it must not lift the limits
    // that the next step has set.
    if (!aimShooted) AllowAll();
}

void LandscapeTutorialsManager::OnBallShotSnap(Ref<SceneObject>) {
    Messenger::RemoveListener(events::BallShot, this, &Self::OnBallShotSnap);
    // Set before the next step begins, since it ends the snap routine and silences the drag
    // handler and the scheduled restore.
    aimShooted = true;
    PlayNextTutorialStep();
}

Routine LandscapeTutorialsManager::SuperAimCannonAnimation(float cannonPosition) {
    ShowText("superaim_tuto_step1b");
    continueButton->SetActive(true);
    const Ref<Widget> text = tutorialInfoText->Get<Widget>();
    text->SetSizeDelta({-TEXT_NARROWING, 0});
    text->SetAnchoredPosition(text->AnchoredPosition() + Vec2(0, TEXT_LIFT));
    // FlyDemonstrationBall gives each point of the path one physics step, so this also sets the
    // pace of the ball.
    Time::SetPhysicsStep(SuperAimTutorial::PHYSICS_STEP);

    const float from = LevelCannon().Angle();
    co_await Tween(TURN_TIME, [=](float t) { LevelCannon().SetRotation(Lerp(from, cannonPosition, t)); });
    // Raised when the barrel has arrived, half a second before the ball sets off.
    CannonAnimationEnded = true;
    co_await Seconds(PAUSE_BEFORE_SHOT);
    co_await FlyDemonstrationBall();
}

Routine LandscapeTutorialsManager::FlyDemonstrationBall() {
    const Ref<TrajectoryDrawer> drawer = LevelCannon().drawer;
    // The points are read after the turn, so they belong to the final angle. With no points there
    // is no ball and the drawn path is left alone.
    const std::vector<Vec3> trajectory = drawer->CurrentDrawerPoints();
    if (trajectory.empty()) co_return;
    const int points = static_cast<int>(trajectory.size());

    superAimDummyBall = MakeDemonstrationBall(trajectory.front());
    const Ref<SceneObject> ball = superAimDummyBall->Object();
    Ref<SceneObject> trail = AddTrail("TutorialTrail", ball);
    const Ref<SceneObject> sparkle = AddTrail("SnowballTrailStationary", ball);
    sparkle->SetActive(false);
    drawer->StartOnDemandHide(false);
    drawer->OnDemandHideStep(1);

    std::size_t cuts = 0;
    int reached = 0;
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const int due = RoundToInt(elapsed / Time::PhysicsStep());
        // Checked before `due` is used as an index, which keeps every access to the path in range
        // even after a long frame.
        if (due >= points) co_return drawer->OnDemandHideStep(LAST_RETRACTION);
        if (cuts < std::size(TRAIL_CUTS) && due > TRAIL_CUTS[cuts]) {
            ++cuts;
            // The old trail is left behind in the scene and a new one starts at the ball. On a
            // long path this happens once `due` passes 11 and again once it passes 36.
            trail->SetParent(nullptr);
            trail = AddTrail("TutorialTrail", ball);
        }
        // The drawn path is shortened by the points passed since the last frame, and `reached`
        // moves up in the same expression. With 7 reached and 9 due it retracts by 2, and the next
        // line puts the ball at point 9.
        drawer->OnDemandHideStep(due - std::exchange(reached, due));
        ball->SetPosition({Vec2(trajectory[reached]), BALL_DEPTH});
        if (reached + SPARKLING_POINTS >= points) sparkle->SetActive(true);
        co_await NextFrame();
    }
}

Routine LandscapeTutorialsManager::CannonShotDummyBalls() {
    const Ref<RotateRotator> turn = instantiatedTutorial->Get<RotateRotator>();
    co_await Seconds(turn ? turn->time : 0);
    // The player may have moved on during the wait, and then this state would disturb the later
    // lesson.
    if (activeTutorial == TutorialsSteps::Introduction_step_2) PlayState("Intro_Shoot");
}

}  // namespace glint
