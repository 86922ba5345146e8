/*
 * Gathers what can be tapped and read on the screen, and turns it into names, pixels and a JSON
 * record. Objects of the map are listed first and buttons of the widgets after them, and the
 * search by name relies on that order. A dialog counts as shown when a visible label or a tappable
 * button lies inside it, not by being active. The record describes any scene, and gains the
 * level's own entries while a `GameController` exists.
 */
#include "tools/playtest/game_state.h"

#include <nlohmann/json.hpp>

#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/pick_volume.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/label.h"
#include "flight/balls/ball.h"
#include "flight/cannon/cannon.h"
#include "map/map_controller.h"
#include "map/nodes/level_button.h"
#include "play/controller/game_controller.h"
#include "play/dialogs/popover.h"
#include "play/scoring/score_manager.h"

namespace glint {
namespace {

/// Some dialogs stay active, and merely invisible, between their showings.
bool HasAnythingOnShow(const SceneObject& dialog) {
    const auto inside = [&](const Ref<Component>& widget) { return widget->Object()->IsWithin(dialog); };
    return std::ranges::any_of(VisibleLabels(), inside) ||
           std::ranges::any_of(TappableButtons(), inside, &TappableButton::button);
}

/// Where each ball in play is and how fast it goes: on its arc in computed flight, whose `lastVelocity` is that of the
/// step's start.
nlohmann::ordered_json Flying(const GameController& level) {
    // Made an array from the start, so that a level without a ball in flight gives [] and not
    // null.
    nlohmann::ordered_json balls = nlohmann::ordered_json::array();
    // Works in double, since a float widened for printing would show stray digits: 1.23456 becomes
    // 1.235.
    const auto rounded = [](float value) { return std::round(value * 1000.0) / 1000; };
    for (const Ref<Ball>& ball : level.ballsAlive) {
        if (!ball || ball->IsGone()) continue;
        const Vec2 at = ball->Object()->Position2D();
        const Vec2 velocity = ball->simulated ? PhysicsSimulation::AccummulatedVelocity(
                                                    ball->initialVelocity, ball->step, -1, ball->gravityScale)
                                              : ball->RigidBody()->velocity;
        balls.push_back({{"x", rounded(at.x)},
                         {"y", rounded(at.y)},
                         {"vx", rounded(velocity.x)},
                         {"vy", rounded(velocity.y)},
                         {"computed", ball->simulated}});
    }
    return balls;
}

// These entries join the top level of the state, beside `scene` and `dialogs`. The barrel's angle
// is kept to two decimals and stays a floating-point value, so a barrel at 90 degrees prints as
// 90.0.
nlohmann::ordered_json LevelState(const GameController& level) {
    const LevelIndex index = Level::Instance()->selectedLevelIndex;
    return {{"branch", index.Branch},
            {"number", index.Number},
            {"score", level.scoreManager->Score()},
            {"balls", level.cannon->RemainingBalls()},
            {"ballsInPlay", level.numBallsAlive},
            {"flying", Flying(level)},
            {"barrel", std::round(level.cannon->Angle() * 100.0) / 100},
            {"won", level.GameWon},
            {"lost", level.GameLost}};
}

/// "Level 3", or "Level 5-1" on the branch that leaves level 5.
std::string NameOf(Ref<MapButton> button) {
    // Map buttons that are no level keep the name of their object. `TravelTo` finds its errands by
    // these names, so the format here has to match the one it builds.
    const Ref<LevelButton> level = button.As<LevelButton>();
    if (!level) return button->Object()->Name();
    return level->branch == LevelIndex::MAIN_PATH ? fmt::format("Level {}", level->number)
                                                  : fmt::format("Level {}-{}", level->branch, level->number);
}

std::vector<Clickable> MapClickables() {
    std::vector<Clickable> clickables;
    if (!MapController::instance || MapController::blockMapButtons()) return clickables;
    const Rect picture{{0, 0}, Camera::Main()->PixelSize()};
    for (const Ref<PickVolume>& volume : PickVolume::All()) {
        const Ref<MapButton> button = volume->Get<MapButton>();
        // At the lowest quality there are pedestals far beyond the horizon.
        if (!button || Camera::Main()->WorldToViewport(button->Object()->Position()).z > MapButton::MAX_DISTANCE)
            continue;
        const Vec2 pixel = button->Anchor();
        // A button is listed only if a tap at its anchor would reach it: the anchor is inside the
        // picture, no other map button is nearer to that pixel, and the tap is accepted there. One
        // that is covered by a neighbour is therefore left out.
        if (picture.Contains(pixel) && MapButton::NearestTo(pixel) == button && MapButton::TakesTapAt(pixel))
            clickables.push_back({NameOf(button), pixel});
    }
    return clickables;
}

}  // namespace

std::vector<Clickable> Clickables() {
    std::vector<Clickable> clickables = MapClickables();
    for (const auto& [button, pixel] : TappableButtons()) clickables.push_back({button->Object()->Name(), pixel});
    return clickables;
}

std::optional<Vec2> FindClickable(std::string_view name) {
    std::optional<Vec2> found;
    for (const Clickable& clickable : Clickables()) {
        // There is no early exit, so the last match wins. A widget's button thus goes before an
        // object of the map with the same name.
        if (clickable.name == name) found = clickable.pixel;
    }
    return found;
}

std::vector<std::string> DialogsOnShow() {
    std::vector<std::string> dialogs;
    for (const Ref<Popover>& dialog : Scenes::FindAll<Popover>()) {
        // `HasAnythingOnShow` collects the visible labels and buttons anew for each dialog, which
        // makes this costly to call every frame.
        if (HasAnythingOnShow(*dialog->Object())) dialogs.push_back(dialog->Object()->Name());
    }
    return dialogs;
}

bool IsDialogOnShow(std::string_view name) { return std::ranges::count(DialogsOnShow(), name) > 0; }

nlohmann::ordered_json GameState() {
    std::vector<std::string> buttons, texts;
    for (const Clickable& clickable : Clickables()) buttons.push_back(clickable.name);
    for (const Ref<Label>& label : VisibleLabels()) texts.push_back(label->text);
    const std::vector<std::string> dialogs = DialogsOnShow();
    const VelmoraUser& user = SaveManager::User();
    nlohmann::ordered_json state{{"scene", Scenes::ActiveName()},
                                 {"dialogs", dialogs},
                                 {"buttons", buttons},
                                 {"texts", texts},
                                 {"record", {{"coins", user.Coins()}, {"keys", user.Keys()}, {"stars", user.Stars()}}}};
    // An entry of the same name would be overwritten here, so the level's keys must differ from
    // those above. Outside a level they are absent, and `expect no won` holds there.
    if (GameController::instance) state.update(LevelState(*GameController::instance));
    return state;
}

}  // namespace glint
