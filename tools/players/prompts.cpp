#include "tools/players/prompts.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "play/power_ups/draggable_bomb.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/game_state.h"
#include "tutorials/level/landscape_tutorials_manager.h"
#include "tutorials/props/button_pointers.h"

namespace glint {
namespace {

/// In order of preference.
constexpr std::string_view BUTTONS_THAT_MOVE_ON[] = {"Ok",       "Dismiss", "Skip", "FreeUndo",
                                                     "SkipUndo", "Decline", "Next", "Close"};

Vec2 PixelOf(const SceneObject& object) { return Camera::Main()->WorldToScreen(object.Position()); }

/// A bomb that lies on the board holds the cannon until it is set off.
bool SetOffBomb(Driver& driver) {
    const Ref<DraggableBomb> bomb = Scenes::FindFirst<DraggableBomb>();
    if (!bomb || !bomb->enableExplode || bomb->exploding) return false;
    driver.Tap(PixelOf(*bomb->Object()));
    return true;
}

/// Does what the hand of a power-up's lesson mimes.
bool FollowLesson(Driver& driver) {
    constexpr float DRAG_SECONDS = 0.6f;
    const Ref<LandscapeTutorialsManager> teacher = Scenes::FindFirst<LandscapeTutorialsManager>();
    if (!teacher || !teacher->instantiatedTutorial) return false;
    const Ref<ButtonPointer> pointer = teacher->instantiatedTutorial->Get<ButtonPointer>();
    if (!pointer) return false;

    const Ref<SceneObject> bomb = Scenes::FindWithTag("Bomb");
    if (pointer->aimIcon->IsActive()) {
        driver.Tap(PixelOf(*pointer->aimIcon));
    } else if (bomb && teacher->activeTutorial == TutorialsSteps::Sun_Blast_step2) {
        driver.Drag(PixelOf(*bomb), PixelOf(*pointer.As<SunBlastTutorial>()->sunBlastTutorialTarget), DRAG_SECONDS);
    }
    // Only the last step of super aim is left to the player's own aim.
    return teacher && teacher->activeTutorial != TutorialsSteps::SuperAim_step_3;
}

}  // namespace

bool AnswerPrompt(Driver& driver) {
    const std::vector<Clickable> clickables = Clickables();
    for (const std::string_view name : BUTTONS_THAT_MOVE_ON) {
        const auto button = std::ranges::find(clickables, name, &Clickable::name);
        if (button == clickables.end()) continue;
        driver.Tap(button->pixel);
        return true;
    }
    return SetOffBomb(driver) || FollowLesson(driver);
}

}  // namespace glint
