#pragma once
#include <string>

namespace core::utils {

// Numbers written the same on every machine, whatever the process's locale: a point for the decimals,
// no group separators, the shortest text that reads back to the same value ("0.5", "-3", "1e+20").
struct InvariantNumber {
    static std::string Format(double value);
    static std::string Format(float value);
};

} // namespace core::utils
