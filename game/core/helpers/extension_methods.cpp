/*
 * Smooths number series and builds small text forms; the functions share no state.
 */
#include "core/helpers/extension_methods.h"

#include <fmt/format.h>

#include <numeric>

namespace glint::ExtensionMethods {

// Two values chase the input, and the second, divided by rate, is the output. Both start at the
// scaled mean, so the first result is that mean: samples 2 and 4 begin with 3.
std::vector<float> GetLowPassFilteredCollection(const std::vector<float>& samples, float threshold) {
    constexpr std::ptrdiff_t SEED_SAMPLES = 10;
    if (samples.empty()) return {};
    const auto seedCount = std::min(std::ssize(samples), SEED_SAMPLES);
    const float mean =
        std::accumulate(samples.begin(), samples.begin() + seedCount, 0.f) / static_cast<float>(seedCount);
    const float rate = threshold * 2 * PI;
    const float lag = 1 / rate;

    float leader = rate * mean, follower = leader;
    std::vector<float> filtered;
    for (const float sample : samples) {
        // Computed before leader changes, and stored after, so that both updates use the values
        // from the previous step.
        const float nextFollower = follower + (leader - follower) / lag;
        leader += (rate * sample - follower) / lag;
        follower = nextFollower;
        filtered.push_back(follower / rate);
    }
    return filtered;
}

std::string Color(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string ToStringDetailed(Vec2 vector) { return fmt::format("({}, {})", vector.x, vector.y); }
std::string ToStringDetailed(const Vec3& vector) { return fmt::format("({}, {}, {})", vector.x, vector.y, vector.z); }

}  // namespace glint::ExtensionMethods
