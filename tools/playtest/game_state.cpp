#include "tools/playtest/game_state.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/label.h"

namespace glint {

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
    return {{"scene", Scenes::ActiveName()}, {"dialogs", dialogs}, {"buttons", buttons}, {"texts", texts}};
}

}  // namespace glint
