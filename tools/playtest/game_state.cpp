#include "tools/playtest/game_state.h"

#include <nlohmann/json.hpp>

#include "core/levels/level.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/label.h"
#include "flight/cannon/cannon.h"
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

nlohmann::ordered_json LevelState(const GameController& level) {
    const LevelIndex index = Level::Instance()->selectedLevelIndex;
    return {{"branch", index.Branch},
            {"number", index.Number},
            {"score", level.scoreManager->Score()},
            {"balls", level.cannon->RemainingBalls()},
            {"ballsInPlay", level.numBallsAlive},
            {"barrel", std::round(level.cannon->Angle() * 100.0) / 100},
            {"won", level.GameWon},
            {"lost", level.GameLost}};
}

}  // namespace

std::vector<Clickable> Clickables() {
    std::vector<Clickable> clickables;
    for (const auto& [button, pixel] : TappableButtons()) clickables.push_back({button->Object()->Name(), pixel});
    return clickables;
}

std::optional<Vec2> FindClickable(std::string_view name) {
    std::optional<Vec2> found;
    for (const Clickable& clickable : Clickables()) {
        if (clickable.name == name) found = clickable.pixel;
    }
    return found;
}

nlohmann::ordered_json GameState() {
    std::vector<std::string> dialogs, buttons, texts;
    for (const Clickable& clickable : Clickables()) buttons.push_back(clickable.name);
    for (const Ref<Label>& label : VisibleLabels()) texts.push_back(label->text);
    for (const Ref<Popover>& dialog : Scenes::FindAll<Popover>()) {
        if (HasAnythingOnShow(*dialog->Object())) dialogs.push_back(dialog->Object()->Name());
    }
    nlohmann::ordered_json state{
        {"scene", Scenes::ActiveName()}, {"dialogs", dialogs}, {"buttons", buttons}, {"texts", texts}};
    if (GameController::instance) state.update(LevelState(*GameController::instance));
    return state;
}

}  // namespace glint
