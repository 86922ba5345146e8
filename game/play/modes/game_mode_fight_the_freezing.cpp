/*
 * Takes the covered tiles as goals and sends more snow when a ball ends in vain. `Init` gathers
 * those tiles with their snow hidden, and `Intro` reveals it after a roar. A destroyed cover
 * leaves the goal list and credits the ball behind it; `BallDied` consults those credits to decide
 * whether a roar and a `Blizzard` follow, which adds new goals. The number destroyed is not
 * counted but derived from the covers still standing.
 */
#include "play/modes/game_mode_fight_the_freezing.h"

#include <algorithm>
#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "elements/base/collisionable_object.h"
#include "elements/covers/cover.h"
#include "elements/events.h"
#include "elements/undo/caretaker.h"
#include "engine/host/log.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "tutorials/characters/grumbler_animation_controller.h"

namespace glint {

namespace {

constexpr float INTRO_DELAY = 0.5f, INTRO_RECHECK = 0.25f;
/// From the start of a roar to its snow.
constexpr float FIRST_SNOW_DELAY = 1.3f, BLIZZARD_DELAY = 1.5f;
constexpr float MAX_TIME_BETWEEN_COVERS = 0.02f;
constexpr float ROAR_RECHECK = 0.5f;
/// An undo takes this long to put the covers back.
constexpr float RECOUNT_DELAY = 1;

struct GameModeFightTheFreezingMemento : Memento {
    int numCoversDestroyed = 0, totalCovers = 0;
};

void ShowSnow(const Cover& cover, bool shown) { cover.Object()->Child(0)->SetActive(shown); }

}  // namespace

void GameModeFightTheFreezing::Describe(TypeBuilder<GameModeFightTheFreezing>& type) {
    // `Schedule` is given these two names as text, so the strings here and there must match.
    type.Method("Blizzard", &GameModeFightTheFreezing::Blizzard)
        .Method("UpdateGoal", &GameModeFightTheFreezing::UpdateGoal);
}
GLINT_COMPONENT(GameModeFightTheFreezing);

void GameModeFightTheFreezing::Init() {
    using Self = GameModeFightTheFreezing;
    Messenger::AddListener(events::SnowCoverDestroyed, this, &Self::OnSnowCoverDestroyed);
    Messenger::AddListener(events::CoverMelted, this, &Self::OnCoverMelted);
    Messenger::AddListener(events::BallConverted, this,
                           [this](Ref<Ball> from, Ref<Ball> to) { _credits.Convert(from, to); });
    Messenger::AddListener(events::BallDuplicated, this,
                           [this](Ref<Ball> ball, Ref<Ball> twin) { _credits.Duplicate(ball, twin); });

    gameController->goals.clear();
    objects = Object()->GetAllInChildren<CollisionableObject>();
    for (const Ref<CollisionableObject>& element : objects) {
        if (!element->IsCovered()) continue;
        // Hidden only from view: the tile is covered and counted from now on.
        ShowSnow(*element->cover, false);
        initialCovers.push_back(element);
        AddGoal(element);
    }
    tilesToCover = ReadNumber(SelectedLevel().extra.value_or(""));
    UpdateGoal();
    // Set last, because `Intro` may already be waiting for it and goes on to read `initialCovers`.
    initialized = true;
}

void GameModeFightTheFreezing::AddGoal(Ref<CollisionableObject> covered) {
    // The list and the total must grow together. `UpdateGoal` subtracts the tiles still covered
    // from the total, so a cover missing from either would falsify the number destroyed.
    gameController->goals.push_back(covered->Object());
    ++_totalCovers;
}

void GameModeFightTheFreezing::OnStart() {
    GameMode::OnStart();
    if (Level::Instance()->IsLevelTutorial(Tutorials::BLIZZARD, SelectedLevel().codifiedIndex)) {
        Messenger::AddListener(events::BlizzardTutorialEnd, this, &GameModeFightTheFreezing::OnBlizzardTutorialEnd);
    } else {
        StartRoutine(Intro(true));
    }
}

void GameModeFightTheFreezing::OnBlizzardTutorialEnd() {
    Messenger::RemoveListener(events::BlizzardTutorialEnd, this, &GameModeFightTheFreezing::OnBlizzardTutorialEnd);
    StartRoutine(Intro(false));
}

Routine GameModeFightTheFreezing::Intro(bool delayed) {
    if (delayed) co_await Seconds(INTRO_DELAY);
    while (!initialized) co_await Seconds(INTRO_RECHECK);
    Roar();
    co_await Seconds(FIRST_SNOW_DELAY);
    co_await Until([this] { return gameController->HasEntered(); });
    for (const Ref<CollisionableObject>& element : initialCovers) {
        // A cover can be gone by its turn, as play may go on while this routine waits.
        if (!element || !element->cover) continue;
        ShowSnow(*element->cover, true);
        element->cover->ShowAppearance();
        co_await Seconds(Random::Cosmetic().Range(0.f, MAX_TIME_BETWEEN_COVERS));
    }
    initialCovers.clear();
}

void GameModeFightTheFreezing::Roar() {
    if (!_grumbler) _grumbler = Scenes::FindFirst<GrumblerAnimationController>();
    // Only the roar is lost without the character; the callers still go on to the snow.
    if (!_grumbler) return Log::Error("GameModeFightTheFreezing: _grumbler is null");
    _grumbler->Roar();
}

int GameModeFightTheFreezing::GetTrueRemainingGoals() const {
    return static_cast<int>(std::ranges::count_if(gameController->goals, [](Ref<SceneObject> goal) {
        return goal && goal->Get<CollisionableObject>()->IsCovered();
    }));
}

float GameModeFightTheFreezing::GetRemainingGoalsPercentage() const {
    // A blizzard raises the total, so the share left can grow: 4 destroyed and 6 covered leave 60,
    // and 3 new covers make that 4 of 13, which leaves 69.
    return PercentageLeft(_numCoversDestroyed, _numCoversDestroyed + GetTrueRemainingGoals());
}

void GameModeFightTheFreezing::UpdateGoal() {
    const int covered = GetTrueRemainingGoals();
    _numCoversDestroyed = _totalCovers - covered;
    if (SelectedLevel().type == LevelType::FIGHT_THE_FREEZING) {
        ShowGoal(_numCoversDestroyed, _totalCovers);
    } else {
        Log::Warning("{}, GameModeFightTheFreezing component: level type is different to Fight the Freezing.",
                     Object()->Name());
    }
    RemainingGoalsUpdated(covered);
}

void GameModeFightTheFreezing::OnCoverMelted(Ref<Ball> ball, Ref<SceneObject> element) {
    // The first ball to melt a cover keeps its entry; later ones do not replace it.
    if (ball && element) meltedSources.try_emplace(element, ball);
}

void GameModeFightTheFreezing::OnSnowCoverDestroyed(Ref<SceneObject> element, Ref<Ball> ball) {
    if (GameWon()) return;
    // Removed before the count, so that this tile is left out even if it still reports its cover.
    std::erase(gameController->goals, element);
    UpdateGoal();

    // Taken out even when the event names a ball, so that a new cover on the same tile starts
    // without an old cause.
    const auto melted = meltedSources.extract(element);
    // The ball named by the event comes first, then the one that melted the cover; with neither,
    // no ball is credited.
    if (const Ref<Ball> cause = ball || !melted ? ball : melted.mapped()) _credits.Credit(cause);
    if (IsLevelWon()) Win(element, ball);
}

void GameModeFightTheFreezing::BallDied(Ref<Ball> ball) {
    if (!IsDecided() && _credits.EndsInVain(ball)) StartRoutine(RoarWhenQuiet());
}

Routine GameModeFightTheFreezing::RoarWhenQuiet() {
    while (gameController->CheckPossibleWin()) co_await Seconds(ROAR_RECHECK);
    if (_grumbler && _grumbler->isRoaring) {
        // A ball lost during a roar enlarges the next blizzard instead of starting its own. With
        // `tilesToCover` at 3, one such ball raises the multiplier to 2 and the blizzard to 6
        // tiles.
        ++tilesToCoverMultiplier;
    } else {
        Roar();
        Schedule("Blizzard", BLIZZARD_DELAY);
    }
}

void GameModeFightTheFreezing::Blizzard() {
    if (GameWon()) return;
    std::vector<Ref<CollisionableObject>> candidates = objects;
    std::erase_if(candidates, [](Ref<CollisionableObject> element) {
        return !element || !element->IsAlive() || !element->CanBeCovered();
    });

    // Spends the multiplier and puts it back to 1 in the same step, so that the extra tiles fall
    // only once.
    int wanted = tilesToCover * std::exchange(tilesToCoverMultiplier, 1);
    while (wanted > 0 && !candidates.empty()) {
        const Ref<CollisionableObject> element = Random::Gameplay().Pick(candidates);
        std::erase(candidates, element);
        // A tile refused here does not lower `wanted`, so another is drawn in its place. With 6
        // wanted and 4 candidates, the loop ends after the fourth.
        if (!element->CanBeCovered()) {
            Log::Error("cant be covered!!!");
            continue;
        }
        element->Cover(CoverType::SNOW, true, true);
        AddGoal(element);
        --wanted;
    }
    UpdateGoal();
}

void GameModeFightTheFreezing::NoMoreBalls() {
    if (GameWon()) return;
    // Stops a blizzard still on its way, which would add goals behind the offer.
    CancelAllScheduled();
    gameController->ShowMoreBallsPopover();
}

void GameModeFightTheFreezing::OnSaveToMemento(Ref<Caretaker> caretaker) {
    auto& memento = caretaker->AddMemento<GameModeFightTheFreezingMemento>(this);
    memento.numCoversDestroyed = _numCoversDestroyed;
    memento.totalCovers = _totalCovers;
}

void GameModeFightTheFreezing::RestoreFromMemento(const Memento& memento) {
    const auto& before = static_cast<const GameModeFightTheFreezingMemento&>(memento);
    _numCoversDestroyed = before.numCoversDestroyed;
    _totalCovers = before.totalCovers;
    // Counting at once would find too few covers in place and show too many as destroyed. Until
    // then the restored numbers stand.
    Schedule("UpdateGoal", RECOUNT_DELAY);
}

}  // namespace glint
