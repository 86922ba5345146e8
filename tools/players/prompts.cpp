#include "tools/players/prompts.h"

#include "tools/playtest/driver.h"
#include "tools/playtest/game_state.h"

namespace glint {
namespace {

/// In order of preference.
constexpr std::string_view BUTTONS_THAT_MOVE_ON[] = {"Skip", "FreeUndo", "SkipUndo", "Decline", "Next", "Close"};

}  // namespace

bool AnswerPrompt(Driver& driver) {
    const std::vector<Clickable> clickables = Clickables();
    for (const std::string_view name : BUTTONS_THAT_MOVE_ON) {
        const auto button = std::ranges::find(clickables, name, &Clickable::name);
        if (button == clickables.end()) continue;
        driver.Tap(button->pixel);
        return true;
    }
    return false;
}

}  // namespace glint
