#pragma once
#include <optional>
#include <string>

namespace core {

// One cell of an exported sheet: its value and its formatted value, each absent when the export has none.
// Numbers and booleans are kept as the export wrote them ("5.0", "true").
struct Cell {
    std::optional<std::string> v;
    std::optional<std::string> f;
};

} // namespace core
