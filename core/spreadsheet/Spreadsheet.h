#pragma once
#include "core/spreadsheet/Table.h"

#include <optional>
#include <string>

namespace core {

// One sheet as the spreadsheet service's query export gives it.
struct Spreadsheet {
    std::string version;
    std::string reqId;
    std::string status;
    std::string sig;
    std::optional<Table> table;
};

} // namespace core
