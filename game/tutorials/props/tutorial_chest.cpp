/*
 * Answers a tap on the tutorial's chest by ending the map's close-up, hiding the dialog and then
 * passing the click on to the chest.
 */
#include "tutorials/props/tutorial_chest.h"

#include "engine/scene/type_builder.h"
#include "map/chests/treasure_chest.h"
#include "tutorials/map/castle_tutorials_manager.h"
#include "tutorials/props/tutorial_popover.h"

namespace glint {

void TutorialChest::Describe(TypeBuilder<TutorialChest>& type) {
    type.Field("cofre", &TutorialChest::cofre)
        .Required("tutorialPopover", &TutorialChest::tutorialPopover)
        .Method("ChestClic", &TutorialChest::ChestClic);
}
GLINT_COMPONENT(TutorialChest);

void TutorialChest::ChestClic() {
    CastleTutorialsManager::Instance->ZoomOutChest();
    // The virtual Hide also clears the spotlight, which HideNoBase would leave on.
    tutorialPopover->Hide();
    cofre->OnClick(true);
}

}  // namespace glint
