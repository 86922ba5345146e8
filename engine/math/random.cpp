/*
 * Steps a 64-bit state by a multiply and an add, scrambles the old state into 32 bits and makes
 * the other draws from those; a world service holds the two shared streams.
 */
#include "engine/math/random.h"

#include "engine/scene/world.h"

namespace glint {
namespace {

struct Streams {
    RandomStream gameplay, cosmetic;
};

}  // namespace

RandomStream::RandomStream(std::uint64_t seed) {
    Next();
    _state += seed;
    Next();
}

std::uint32_t RandomStream::Next() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto folded = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const auto turn = static_cast<std::uint32_t>(old >> 59);
    // The mask makes the left shift 0 instead of an undefined 32 when `turn` is 0.
    return (folded >> turn) | (folded << (-turn & 31));
}

float RandomStream::Value() { return static_cast<float>(Next() >> 8) / 0xffffff; }

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Counted in 64 bits, since `max - min` may overflow an int. A draw of 2^31 with a span of 6
    // gives 3.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

Vec2 RandomStream::InsideUnitCircle() {
    const Vec2 direction = Direction(Range(0.f, 360.f));
    // Without the root, points would crowd the centre. A quarter of the disc lies within radius
    // 0.5, the root of 0.25.
    return direction * std::sqrt(Value());
}

void Random::Seed(std::uint64_t seed) { World::Service<Streams>() = {RandomStream(seed), RandomStream(~seed)}; }
RandomStream& Random::Gameplay() { return World::Service<Streams>().gameplay; }
RandomStream& Random::Cosmetic() { return World::Service<Streams>().cosmetic; }

}  // namespace glint
