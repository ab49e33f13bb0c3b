#include "core/utils/Random.h"

namespace core::utils {

namespace {
std::uint32_t FreshSeed() {
    return std::random_device{}();
}
} // namespace

std::mt19937& Random::Engine() {
    static std::mt19937 engine(FreshSeed());
    return engine;
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Rejection keeps the draw unbiased: values past the last whole multiple of bound are drawn again.
    const std::uint32_t limit = static_cast<std::uint32_t>(0x100000000ULL - 0x100000000ULL % bound);
    for (;;) {
        const std::uint32_t v = Engine()();
        if (limit == 0 || v < limit) return v % bound;
    }
}

int Random::Next(int n) {
    return n <= 1 ? 0 : static_cast<int>(Below(static_cast<std::uint32_t>(n)));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

float Random::Range(float min, float max) {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 lets both ends come out.
    const float u = static_cast<float>(Engine()() >> 8) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * u;
}

void Random::Seed(std::uint32_t seed) {
    Engine().seed(seed);
}

void Random::Reset() {
    Engine().seed(FreshSeed());
}

} // namespace core::utils
