/// The benchmark's presets and thresholds: the text asset "QualityBenchmarkSettings".
#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/type_info.h"

namespace glint {

struct BenchmarkPreset {
    /// The frame rates that score 0 and 1.
    float zeroFramerate = 0;
    float oneFramerate = 0;
    /// Above 0, the measurement ends by itself after that many game seconds.
    float duration = 0;

    static void Describe(TypeBuilder<BenchmarkPreset>& type);
};

struct QualityBenchmarkSettings {
    static constexpr const char* SettingsAssetName = "QualityBenchmarkSettings";
    /// Measurements after which a device's level is final.
    static constexpr int MAX_BENCHMARKS = 6;
    static constexpr std::size_t MAX_READINGS = 500;
    /// Seconds between two scorings of a running measurement.
    static constexpr float SAMPLE_FREQ = 1;
    /// Slower frames are hitches, and are not counted.
    static constexpr float LOW_FRAMERATE_CUTOFF = 10;
    static constexpr float LOWPASS_FILTER_THRESHOLD = 0.02f;
    static constexpr float NEVER = std::numeric_limits<float>::max();
    static constexpr float ALWAYS = -NEVER;

    /// The score that must be exceeded to get a level, by the present `QualityLevel`.
    std::array<float, 4> highThreshold{NEVER, 1, 1, 0.5f};
    std::array<float, 4> mediumThreshold{NEVER, 0.2f, 0, -0.2f};
    std::array<float, 4> lowThreshold{NEVER, ALWAYS, ALWAYS, ALWAYS};

    /// Parallel lists.
    std::vector<std::string> benchmarkPresetsIds;
    std::vector<BenchmarkPreset> benchmarkPresets;

    static void Describe(TypeBuilder<QualityBenchmarkSettings>& type);

    /// Read on first use; the defaults when there is no such asset.
    static QualityBenchmarkSettings& Instance();
};

}  // namespace glint
