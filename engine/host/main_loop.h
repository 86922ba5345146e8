/// Plays a run in real time: device events in, frames at the game's target rate out.
#pragma once

namespace glint {

class Runtime;
class Window;

/// Returns when the window is closed or the game quits. Sleeps between frames, and for as long as it is minimised.
void RunInWindow(Runtime& runtime, Window& window);

}  // namespace glint
