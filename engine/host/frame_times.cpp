/*
 * Reads processor clocks in milliseconds and writes frame timings as tab-separated lines below one
 * line of column names. The clock readings mean something only as differences, so a caller takes
 * one before and one after the work it measures.
 */
#include "engine/host/frame_times.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/host/developer_record.h"

namespace glint {

namespace {

// Joins the whole seconds and the nanoseconds of the clock: 2 s and 500000000 ns give 2500.
double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace

double ThreadMilliseconds() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }

double ProcessMilliseconds() { return Milliseconds(CLOCK_PROCESS_CPUTIME_ID); }

std::unique_ptr<FrameTimes> FrameTimes::FromEnvironment() {
    return RecordNamedBy<FrameTimes>(VARIABLE, "the frame times");
}

FrameTimes::FrameTimes(const std::string& path) : _file(path, std::ios::trunc) {
    _file << "frame\tat_s\twork_ms\tdraw_ms\tpresent_ms\tinterval_ms\tmain_cpu_ms\tprocess_cpu_ms\ttarget_fps\tlate\n";
}

void FrameTimes::Record(const FrameTiming& frame) {
    // The values stand in the order of the column names. Frames count from 0, and `late` is
    // written as 0 or 1.
    _file << fmt::format("{}\t{:.4f}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{}\t{}\n", _frames, frame.at,
                         frame.work, frame.draw, frame.present, frame.interval, frame.mainThread, frame.process,
                         frame.targetRate, int(frame.late));
    // About once a second, so that a run that is killed keeps nearly all of its record.
    if (++_frames % 60 == 0) _file.flush();
}

}  // namespace glint
