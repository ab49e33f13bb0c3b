/*
 * Holds a sheet's columns and rows, in the export's order.
 */
#pragma once
#include "core/spreadsheet/Col.h"
#include "core/spreadsheet/Row.h"

#include <vector>

namespace core {

struct Table {
    std::vector<Col> cols;
    std::vector<Row> rows;
};

} // namespace core
