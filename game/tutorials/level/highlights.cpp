// What a lesson lifts over its darkening.
#include "elements/base/mortal_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "play/controller/game_controller.h"
#include "tutorials/level/landscape_tutorials_manager.h"

namespace glint {

namespace {

// Higher numbers are drawn in front within the foreground layer, so the aim line covers the hub,
// the hub covers the barrel, and a goal covers its own glow.
constexpr int SCORE_ORDER = 3, BARREL_ORDER = 4, HUB_ORDER = 5, AIM_LINE_ORDER = 6, GLOW_ORDER = 11, GOAL_ORDER = 12;
constexpr Vec3 STEP_FORWARD{0, 0, -10};

}  // namespace

// The lifted pieces go into `_cannon`, apart from the goals, so that either group can be put back
// alone. If a piece is lifted twice, restoring from the last entry backwards still ends at its
// first place.
void LandscapeTutorialsManager::HighlightCannon() {
    _cannon.Lift(cannonRenderer, BARREL_ORDER);
    for (const auto& piece : ballSprite->Object()->GetAllInChildren<Renderer>()) _cannon.Lift(piece, HUB_ORDER);
    const Ref<SceneObject> aimLine = GameController::instance->cannon->drawer->Object();
    for (const auto& piece : aimLine->GetAllInChildren<Renderer>(Search::All)) _cannon.Lift(piece, AIM_LINE_ORDER);
}

void LandscapeTutorialsManager::HighlightGoalsIntroTutorial() {
    for (const Ref<MortalObject>& element : Scenes::FindAll<MortalObject>()) {
        // An element that is no goal, or has no renderer, is passed over together with its glow.
        const Ref<Renderer> picture = element->isGoal ? element->Object()->GetInChildren<Renderer>() : nullptr;
        if (!picture) continue;
        _goals.Lift(picture, GOAL_ORDER);
        if (const auto glow = element->Object()->GetInChildren<ParticleSystem>()) _goals.Lift(glow, GLOW_ORDER);
    }
    GameController::instance->ForceGoalGlow();
}

// The score is raised by a canvas of its own instead of through Foreground, so no earlier place is
// recorded.
void LandscapeTutorialsManager::HighlightBlocksIntroTutorial() {
    const Ref<Canvas> canvas = scoreContainer->GetOrAdd<Canvas>();
    canvas->sortingLayer = SortingLayer::Foreground;
    canvas->sortingOrder = SCORE_ORDER;
}

void LandscapeTutorialsManager::RestoreHighlightBlocksIntroTutorial() {
    RestoreHighlightedGoals();
    // Taking the canvas away undoes the lift. It goes whatever its origin, so `scoreContainer`
    // must not depend on one of its own.
    Destroy(scoreContainer->Get<Canvas>());
}

void LandscapeTutorialsManager::HighlightVessa() {
    SetVessaOrder(vessaDress->sortingOrder + 1);
    vessaObject->SetPosition(vessaObject->Position() + STEP_FORWARD);
}

// Reverses the two moves by arithmetic, as nothing was recorded. Each call must therefore match
// exactly one HighlightVessa.
void LandscapeTutorialsManager::RestoreHighlightedVessa() {
    SetVessaOrder(vessaDress->sortingOrder - 1);
    vessaObject->SetPosition(vessaObject->Position() - STEP_FORWARD);
}

void LandscapeTutorialsManager::SetVessaOrder(int order) {
    // Worked out once before the loop, since the dress's own order may change within it. With the
    // dress at 10 and 11 asked for, every piece goes up by 1, which keeps their order among
    // themselves.
    const int change = order - vessaDress->sortingOrder;
    for (const auto& piece : vessaObject->GetAllInChildren<SpriteRenderer>(Search::All)) piece->sortingOrder += change;
}

}  // namespace glint
