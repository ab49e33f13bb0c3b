#pragma once
#include "core/spreadsheet/Spreadsheet.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

// Reads the JSON of a sheet export into typed records. Text members take text, or a number or boolean as
// the JSON wrote it (exports carry numbers), and null as nothing; lists take arrays or null; unknown members
// are ignored. Anything else fails the read.
struct SpreadsheetReader {
    struct Result {
        std::optional<Spreadsheet> sheet;
        // On failure: what went wrong, and where in the document when it is a member of the wrong type.
        std::string error;
        std::string innerError;
    };

    static Result Read(std::string_view json);
};

} // namespace core
