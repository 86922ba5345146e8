/// Frame pacing in the real window, and a developer's record of it: with GLINTMOOR_FRAME_TIMES naming a file, the
/// main loop writes one line a frame there, which tools/frame_times.py sums up. docs/measurements.md tells how.
#pragma once

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

namespace glint {

/// Deadlines one period apart, so that oversleeping in one frame is made up in the next. A frame presented after
/// its deadline is late, and the next one's deadline counts from when it was presented.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : _start(start) {}

    /// The frame that started at `Start()` has been presented: tells whether it was late, and sets the next start.
    bool Presented(Clock::time_point now, Clock::duration period) {
        const Clock::time_point deadline = _start + period;
        _start = std::max(deadline, now);
        return now > deadline;
    }
    /// After a pause nothing is owed: the next frame starts now.
    void Restart(Clock::time_point now) { _start = now; }
    /// When the next frame may start.
    Clock::time_point Start() const { return _start; }

private:
    Clock::time_point _start;
};

/// One frame of the real window, in milliseconds.
struct FrameTiming {
    double at = 0;          ///< Seconds since the record began, at the frame's start.
    double work = 0;        ///< From the frame's start to after presenting it.
    double draw = 0;        ///< The painter's share of the work, handing the frame to the renderer.
    double present = 0;     ///< Presenting, which waits for the renderer to finish the picture.
    double interval = 0;    ///< Since the last frame was presented.
    double mainThread = 0;  ///< Processor time that the main thread spent on the work; the rest was waiting.
    double process = 0;     ///< The same for all threads, the renderer's included, which are done once it is presented.
    int targetRate = 0;     ///< Frames a second that the game asked for.
    bool late = false;      ///< Presented after its deadline.
};

/// Processor time of the calling thread, and of all threads of the process.
double ThreadMilliseconds();
double ProcessMilliseconds();

class FrameTimes {
public:
    static constexpr const char* VARIABLE = "GLINTMOOR_FRAME_TIMES";

    /// None unless the environment names a file; one that cannot be written is logged, and nothing is recorded.
    static std::unique_ptr<FrameTimes> FromEnvironment();

    /// Replaces the file, starting with a line of column names.
    explicit FrameTimes(const std::string& path);
    bool IsOpen() const { return bool(_file); }

    void Record(const FrameTiming& frame);

private:
    std::ofstream _file;
    long _frames = 0;
};

}  // namespace glint
