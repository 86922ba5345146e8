/*
 * Describes the benchmark's settings to the type system and loads them on demand, so that the
 * benchmark can read its thresholds and presets through Instance.
 */
#include "core/quality/quality_benchmark_settings.h"

#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {

void BenchmarkPreset::Describe(TypeBuilder<BenchmarkPreset>& type) {
    type.Field("zeroFramerate", &BenchmarkPreset::zeroFramerate)
        .Field("oneFramerate", &BenchmarkPreset::oneFramerate)
        .Field("duration", &BenchmarkPreset::duration);
}

void QualityBenchmarkSettings::Describe(TypeBuilder<QualityBenchmarkSettings>& type) {
    type.Field("highThreshold", &QualityBenchmarkSettings::highThreshold)
        .Field("mediumThreshold", &QualityBenchmarkSettings::mediumThreshold)
        .Field("lowThreshold", &QualityBenchmarkSettings::lowThreshold)
        .Field("benchmarkPresetsIds", &QualityBenchmarkSettings::benchmarkPresetsIds)
        .Field("benchmarkPresets", &QualityBenchmarkSettings::benchmarkPresets);
}

// The empty optional means "not read yet". It is filled in either case, so a missing asset is
// looked for only once and the defaults then stay. Callers share the one object by reference.
QualityBenchmarkSettings& QualityBenchmarkSettings::Instance() {
    auto& settings = World::Service<std::optional<QualityBenchmarkSettings>>();
    if (!settings) {
        const auto file = Data::TryLoad(fmt::format("{}.json", SettingsAssetName));
        settings = file ? Read<QualityBenchmarkSettings>(*file) : QualityBenchmarkSettings{};
    }
    return *settings;
}

}  // namespace glint
