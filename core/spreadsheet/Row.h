#pragma once
#include "core/spreadsheet/Cell.h"

#include <optional>
#include <vector>

namespace core {

// A row of an exported sheet: a cell per column, none where the sheet's cell is empty.
struct Row {
    std::vector<std::optional<Cell>> c;
};

} // namespace core
