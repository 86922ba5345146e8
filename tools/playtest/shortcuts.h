/// Ways to reach a state of the game without playing up to it.
#pragma once

#include <string>

namespace glint {

class Driver;

/// Waits for the game to settle, then changes to that level as the map would, and waits until it has loaded.
/// False when the catalogue has no such level, or it never loads.
bool GoToLevel(Driver& driver, int branch, int number);

/// Gives the record a one-star win on that many main levels.
void WinFirstLevels(int levels);

/// Replaces the saved record with a new one in which level zero and that many main levels are won with one star.
void WriteProgress(int levels);

/// Opens the dialog made from the template "Popovers/<name>" as its plainest caller would, also where the game never
/// opens it. False when the scene has no dialogs or there is no such template.
bool ShowDialog(const std::string& name);

}  // namespace glint
