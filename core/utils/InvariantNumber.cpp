/*
 * Turns floating-point values into text through one template, which settles NaN, infinities and
 * zero itself and leaves the rest to std::to_chars.
 */
#include "core/utils/InvariantNumber.h"

#include <charconv>
#include <cmath>

namespace core::utils {
namespace {

template <class F> std::string Write(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0"; // also -0
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

} // namespace

std::string InvariantNumber::Format(double value) {
    return Write(value);
}

// Stays in float: 0.1f gives "0.1", while widened to double it would give "0.10000000149011612".
std::string InvariantNumber::Format(float value) {
    return Write(value);
}

} // namespace core::utils
