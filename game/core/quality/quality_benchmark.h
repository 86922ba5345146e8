/// Measures the frame rate at a few demanding moments and, between scenes, moves the quality level up or down.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/quality/quality_benchmark_settings.h"
#include "core/singleton.h"

namespace glint {

/// Does nothing before `Init`, nor once the device has had all its measurements.
class QualityBenchmark final : public Singleton<QualityBenchmark> {
public:
    /// Stored preferences: the measurements completed on this device, and the level they led to.
    static constexpr const char* COUNT_KEY = "QualityBenchmarkCount";
    static constexpr const char* RESULT_KEY = "LastQualityBenchmark";

    void Init();

    /// Measures with the preset of that id, until its duration is over, it is finished, or the scene changes.
    void StartBenchmark(const std::string& id);
    /// An id that is already being measured is refused.
    void StartBenchmark(float lowFramerateCutoff, float filterThreshold, float zeroFramerate, float oneFramerate,
                        const std::string& id, float duration = 0);
    void FinishBenchmark(const std::string& id);

    static std::optional<BenchmarkPreset> GetPreset(const std::string& id);
    static float Remap01(float value, float from, float to) { return (value - from) / (to - from); }

private:
    struct BenchmarkData {
        RoutineHandle routine;
        float score = 0;
    };

    void OnSceneLoaded() override;

    Routine Sample(std::string id, float cutoff, float filterThreshold, float zeroFramerate, float oneFramerate);
    void Evaluate() const;

    bool initialized = false;
    /// Of the whole run.
    std::vector<float> benchmarkScores;
    std::map<std::string, BenchmarkData> currentBenchmarks;
};

}  // namespace glint
