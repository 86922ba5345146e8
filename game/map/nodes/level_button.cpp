/*
 * Shows one level's number, stars and availability on its map pedestal, and turns a click into a
 * level selection. Init derives the look from the level catalogue and the player's progress, and
 * runs again when user info is loaded. OnClick stores the clicked node in a selection shared by
 * all buttons, and after a short delay SelectLevel broadcasts it. Number 0 stands for a node
 * without a level, which leads to the "coming soon" notice instead.
 */
#include "map/nodes/level_button.h"

#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "map/events.h"
#include "map/screen/map_ui_controller.h"
#include "tutorials/funnel/ftue_logs_manager.h"
#include "tutorials/map/castle_tutorials_manager.h"
#include "ui/dialogs/ui_sounds.h"
#include "ui/overlay/overlay.h"

namespace glint {
namespace {

constexpr float SELECT_DELAY = 0.3f, PARTICLE_SECONDS = 2;
/// The nodes whose previews the funnel hears of from elsewhere, or not at all.
constexpr LevelIndex UNLOGGED_PREVIEWS[] = {{1, 0}, {1, 5}, {2, 5}};

// Held as a service, so there is one selection for the whole game and the latest click overwrites
// it.
struct Selection {
    LevelIndex node;
};

}  // namespace

void LevelButton::Describe(TypeBuilder<LevelButton>& type) {
    using Self = LevelButton;
    type.Extends<ResizableMapButton>()
        .Required("activeObject", &Self::activeObject)
        .Required("inactiveObject", &Self::inactiveObject)
        .Required("star1", &Self::star1)
        .Required("star2", &Self::star2)
        .Required("star3", &Self::star3)
        .Required("hollowStar1", &Self::hollowStar1)
        .Required("hollowStar2", &Self::hollowStar2)
        .Required("hollowStar3", &Self::hollowStar3)
        .Field("numbers", &Self::numbers)
        .Field("questionMark", &Self::questionMark)
        .Field("digitXOO", &Self::digitXOO)
        .Field("digitOXO", &Self::digitOXO)
        .Field("digitOOX", &Self::digitOOX)
        .Field("digitXO", &Self::digitXO)
        .Field("digitOX", &Self::digitOX)
        .Field("selectParticles", &Self::selectParticles)
        .Method("SelectLevel", &Self::SelectLevel)
        .Method("ComingSoon", &Self::ComingSoon)
        .Method("DeactivateParticles", &Self::DeactivateParticles);
}
GLINT_COMPONENT(LevelButton);

LevelIndex& LevelButton::selectedLevelIndex() { return World::Service<Selection>().node; }

void LevelButton::InitAllActiveLevelButtons() {
    for (const Ref<LevelButton>& button : Scenes::FindAll<LevelButton>()) button->Init();
}

void LevelButton::OnCreate() {
    ResizableMapButton::OnCreate();
    Messenger::AddListener(events::UserInfoLoaded, this, &LevelButton::Init);
}

// Buttons on a branch are scaled by camera distance and turned to the camera; those on the main
// path keep the base behaviour.
void LevelButton::UpdateTransform() {
    if (branch <= LevelIndex::MAIN_PATH) return ResizableMapButton::UpdateTransform();
    Resize(ScaleByCameraDistance());
    FaceCamera();
}

void LevelButton::Init() {
    const VelmoraUser& player = SaveManager::User();
    // To the catalogue, number 0 of a branch means the level that it leaves from.
    const LevelData* level = number == 0 ? nullptr : Level::Instance()->GetLevel(number, branch);
    // This overwrites the button's own number, so a later Init also finds no level until a new
    // number is assigned.
    if (!level) number = 0;
    // A branch opens once its fork is reached: branch 5 needs MaxLevel 5, while the main path,
    // branch 0, is open from the start.
    IsEnabled = level && player.MaxLevel() >= branch;
    interactable = IsEnabled && level->IsAvailable();
    // An available level shows the active object and an enabled but unavailable one the inactive
    // object. If the button is not enabled, both are hidden.
    activeObject->SetActive(interactable);
    inactiveObject->SetActive(IsEnabled && !interactable);
    if (interactable) ShowNumber();
    // The test also protects the lookup, since level is null when no level was found.
    ShowStars(IsEnabled ? player.GetStars(level->codifiedIndex) : 0);
}

// Three digits use XOO, OXO and OOX, two use XO and OX, and a single digit takes the middle OXO.
// For 105 the values are 1, 10 and 105, whose last digits give 1, 0 and 5; 47 gives 4 and 7. If
// any renderer is missing, nothing is drawn.
void LevelButton::ShowNumber() {
    if (!digitXOO || !digitOXO || !digitOOX || !digitXO || !digitOX) return;
    const auto show = [this](Ref<SpriteRenderer> digit, bool shown, int value) {
        digit->SetEnabled(shown);
        digit->sprite = number == 0 ? questionMark : numbers[value % 10];
    };
    const bool three = number >= 100, two = !three && number >= 10;
    show(digitXOO, three, number / 100);
    show(digitOXO, !two, three ? number / 10 : number);
    show(digitOOX, three, number);
    show(digitXO, two, number / 10);
    show(digitOX, two, number);
}

void LevelButton::ShowStars(int stars) {
    star1->SetActive(stars >= 1);
    star2->SetActive(stars >= 2);
    star3->SetActive(stars >= 3);
    // Hollow stars appear only beside earned ones: one star shows two hollow, two show one, and
    // with none or three there are none. The first is therefore never needed.
    hollowStar1->SetActive(false);
    hollowStar2->SetActive(stars == 1);
    hollowStar3->SetActive(stars == 1 || stars == 2);
}

// Returns whether the click was accepted. Even a click that ignores the block is refused under an
// overlay, or while a map tutorial is due but not yet active.
bool LevelButton::OnClick(bool ignoreBlock) {
    if (!MapButton::OnClick(ignoreBlock) || Overlay::Instance()->IsShowed()) return false;
    if (CastleTutorialsManager::WillShowTutorial() && !CastleTutorialsManager::anyMapTutorialActive()) return false;
    if (selectParticles) {
        selectParticles->SetActive(true);
        PlayUISound(&SoundManager::clickOnLevel);
        Schedule("DeactivateParticles", PARTICLE_SECONDS);
    }
    selectedLevelIndex() = {number, branch};
    Schedule(number == 0 ? "ComingSoon" : "SelectLevel", SELECT_DELAY);
    return true;
}

void LevelButton::SelectLevel() {
    // Reads the shared selection rather than this button's own number, so if another node is
    // clicked within the 0.3 seconds, that one is sent.
    const LevelIndex node = selectedLevelIndex();
    Messenger::Broadcast(events::LevelSelected, node);
    if (std::ranges::count(UNLOGGED_PREVIEWS, node) == 0)
        FTUELogsManager::Instance()->LogFTUE("_preview_displayed",
                                             Level::Instance()->GetLevel(node.Number, node.Branch));
}

void LevelButton::ComingSoon() { MapUIController::Current()->ComingSoonClicked(); }

void LevelButton::DeactivateParticles() {
    if (selectParticles) selectParticles->SetActive(false);
}

}  // namespace glint
