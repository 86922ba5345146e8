/// What a player could see of the game just now.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace glint {

/// A button or an object of the map, and a pixel at which a tap reaches it.
struct Clickable {
    std::string name;
    Vec2 pixel;
};

std::vector<Clickable> Clickables();
/// Of several with that name, the foremost.
std::optional<Vec2> FindClickable(std::string_view name);

/// The names of the dialogs that show anything just now, as the state's `dialogs` gives them.
std::vector<std::string> DialogsOnShow();
bool IsDialogOnShow(std::string_view name);

/// The record that the `state` command prints.
nlohmann::ordered_json GameState();

}  // namespace glint
