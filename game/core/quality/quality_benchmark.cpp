/*
 * Turns measured frame rates into scores and the scores into a quality level. After Init,
 * StartBenchmark runs one Sample routine per id, which keeps refreshing that id's score in
 * currentBenchmarks. FinishBenchmark moves the score to benchmarkScores and raises the stored
 * count. A scene change finishes whatever is still running, and in the buffer scene the collected
 * scores are evaluated.
 */
#include "core/quality/quality_benchmark.h"

#include <numeric>

#include "core/config/app_config.h"
#include "core/helpers/extension_methods.h"
#include "core/scene_names.h"
#include "engine/host/log.h"
#include "engine/host/preferences.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

using Settings = QualityBenchmarkSettings;

// The list must not be empty, as the sum is divided by its size; the callers check this
// beforehand.
float Mean(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.f) / static_cast<float>(values.size());
}

/// The scores within two standard deviations of the mean; none if any is not a number.
std::vector<float> Inliers(std::vector<float> scores) {
    const float mean = Mean(scores);
    float squares = 0;
    for (const float score : scores) squares += (score - mean) * (score - mean);
    // Nine scores of 0.5 and one of 1.5 have mean 0.6 and deviation 0.3, so the reach is 0.6 and
    // 1.5 falls out. With fewer than five scores, none can lie far enough away to be dropped.
    const float reach = 2 * std::sqrt(squares / static_cast<float>(scores.size()));
    // Written as a negated "inside" test because comparisons with NaN are false; a NaN mean thus
    // removes every score.
    std::erase_if(scores, [&](float score) { return !(score >= mean - reach && score <= mean + reach); });
    return scores;
}

// The present level picks the row, so the same score can lead to different levels. With the
// default thresholds, 0.7 gives HIGH from row 3 (above 0.5) but MEDIUM from row 2 (not above 1,
// but above 0). Row 0 gives LOWEST for any score.
QualityLevel LevelFor(float score, QualityLevel present) {
    const Settings& settings = Settings::Instance();
    const auto row = static_cast<std::size_t>(present);
    if (score > settings.highThreshold.at(row)) return QualityLevel::HIGH;
    if (score > settings.mediumThreshold.at(row)) return QualityLevel::MEDIUM;
    return score > settings.lowThreshold.at(row) ? QualityLevel::LOW : QualityLevel::LOWEST;
}

}  // namespace

GLINT_COMPONENT(QualityBenchmark);

void QualityBenchmark::Init() { initialized = true; }

std::optional<BenchmarkPreset> QualityBenchmark::GetPreset(const std::string& id) {
    const Settings& settings = Settings::Instance();
    // The lists may differ in length, and only ids that have a preset count. The first of two
    // equal ids wins.
    const std::size_t count = std::min(settings.benchmarkPresetsIds.size(), settings.benchmarkPresets.size());
    for (std::size_t i = 0; i < count; ++i)
        if (settings.benchmarkPresetsIds[i] == id) return settings.benchmarkPresets[i];
    return std::nullopt;
}

void QualityBenchmark::StartBenchmark(const std::string& id) {
    if (!initialized) return;
    const auto preset = GetPreset(id);
    if (!preset) return Log::Info("Failed getting benchmark preset for " + id);
    StartBenchmark(Settings::LOW_FRAMERATE_CUTOFF, Settings::LOWPASS_FILTER_THRESHOLD, preset->zeroFramerate,
                   preset->oneFramerate, id, preset->duration);
}

void QualityBenchmark::StartBenchmark(float lowFramerateCutoff, float filterThreshold, float zeroFramerate,
                                      float oneFramerate, const std::string& id, float duration) {
    if (!initialized || currentBenchmarks.contains(id)) return;
    // The entry appears only once StartRoutine has returned. Sample can begin before that, because
    // its first pass never reaches the scoring that looks the entry up.
    currentBenchmarks[id].routine =
        StartRoutine(Sample(id, lowFramerateCutoff, filterThreshold, zeroFramerate, oneFramerate));
    if (duration > 0) After(duration, [this, id] { FinishBenchmark(id); });
}

void QualityBenchmark::FinishBenchmark(const std::string& id) {
    // Taking the entry out first makes a repeated call harmless: the timer of a measurement that
    // has already ended finds no entry and adds neither score nor count.
    const auto finished = currentBenchmarks.extract(id);
    if (!finished) return;
    finished.mapped().routine.Stop();
    benchmarkScores.push_back(finished.mapped().score);
    Preferences::SetInt(COUNT_KEY, Preferences::GetInt(COUNT_KEY, 0) + 1);
}

// The id is taken by value because the routine outlives the call that started it.
Routine QualityBenchmark::Sample(std::string id, float cutoff, float filterThreshold, float zeroFramerate,
                                 float oneFramerate) {
    std::vector<float> readings;
    for (float sinceScoring = 0;; sinceScoring += Time::Scale() * Time::Delta()) {
        // By real time, so that a paused game or a changing time scale gives no false reading.
        const float framerate = Time::RealDelta() > 0 ? 1 / Time::RealDelta() : 0;
        // A frame of 50 ms reads as 20 and is kept at a cutoff of 10; one of 125 ms reads as 8 and
        // is dropped, as is the 0 that stands for no elapsed time.
        if (framerate >= cutoff) readings.push_back(framerate);
        // Keeps a sliding window of the latest readings.
        if (readings.size() > Settings::MAX_READINGS) readings.erase(readings.begin());
        if (sinceScoring > Settings::SAMPLE_FREQ) {
            sinceScoring = 0;
            const auto smooth = ExtensionMethods::GetLowPassFilteredCollection(readings, filterThreshold);
            // Replaces the earlier score. With rates 20 and 60 for 0 and 1, a mean of 50 scores
            // 0.75. Scores are not clamped, so a mean of 10 gives -0.25, which the thresholds
            // below zero can tell apart.
            if (!smooth.empty()) currentBenchmarks.at(id).score = Remap01(Mean(smooth), zeroFramerate, oneFramerate);
        }
        co_await NextFrame();
    }
}

void QualityBenchmark::OnSceneLoaded() {
    if (!initialized) return;
    while (!currentBenchmarks.empty()) FinishBenchmark(currentBenchmarks.begin()->first);
    if (Scenes::ActiveName() != BUFFER_SCENE) return;
    if (!benchmarkScores.empty()) Evaluate();
    // Checked after evaluating, so the last permitted measurement still has its effect.
    initialized = Preferences::GetInt(COUNT_KEY, 0) < Settings::MAX_BENCHMARKS;
}

void QualityBenchmark::Evaluate() const {
    const auto config = AppConfig::Instance();
    const auto inliers = Inliers(benchmarkScores);
    if (!inliers.empty()) config->SetQualityLevel(LevelFor(Mean(inliers), config->Quality));
    // Stores the level the config holds now, even if the scores did not change it.
    Preferences::SetInt(RESULT_KEY, static_cast<int>(config->Quality));
}

}  // namespace glint
