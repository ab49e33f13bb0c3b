#pragma once
#include <cstdint>
#include <random>

namespace core::utils {

// The run's one pseudo-random source, shared by the list helpers and the random curves of the tween
// helpers. Process-wide on purpose (one sequence for the whole run); tests seed it for a known sequence.
// Main thread only. The mapping from raw numbers to ranges is our own, so a seed gives the same draws
// with every standard library.
class Random {
public:
    // Uniform in 0 .. n - 1; 0 when n <= 1 (and nothing is drawn then).
    static int Next(int n);
    // Uniform in min .. max - 1 (upper bound excluded); min when the range is empty.
    static int Range(int min, int max);
    // Uniform in min .. max, both included.
    static float Range(float min, float max);

    static void Seed(std::uint32_t seed);
    // Back to an unpredictable seed, as at the start of a run.
    static void Reset();

private:
    static std::mt19937& Engine();
    static std::uint32_t Below(std::uint32_t bound);
};

} // namespace core::utils
