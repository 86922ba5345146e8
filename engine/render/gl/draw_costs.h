/// A developer's record of what each kind of draw call costs the renderer: with GLINTMOOR_DRAW_COSTS naming a file,
/// the device waits for the renderer before and after every draw call and times it, and on closing writes a table of
/// the draws by shader and picture, dearest first, in milliseconds a frame. The waiting makes the whole frame slower
/// and takes the renderer's threads out of step with the painter, so the figures are for comparing draws with each
/// other, not frames with frames. With `LP_NUM_THREADS=0` the software renderer draws on one thread and the figures
/// are its processor time.
#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace glint::gl {

class DrawCosts {
public:
    static constexpr const char* VARIABLE = "GLINTMOOR_DRAW_COSTS";

    /// None unless the environment names a file; one that cannot be written is logged, and nothing is recorded.
    static std::unique_ptr<DrawCosts> FromEnvironment();

    explicit DrawCosts(const std::string& path);
    DrawCosts(const DrawCosts&) = delete;
    ~DrawCosts();
    bool IsOpen() const { return bool(_file); }

    /// Waits for the renderer to finish what it was given before this draw.
    void Begin();
    /// Waits for it to finish the draw, and books the time to `kind`.
    void End(const std::string& kind);
    void EndFrame() { ++_frames; }

private:
    struct Tally {
        double milliseconds = 0;
        long draws = 0;
    };

    std::ofstream _file;
    std::map<std::string, Tally> _tallies;
    double _start = 0;
    long _frames = 0;
};

}  // namespace glint::gl
