// A downloaded sheet export as the spreadsheet reader unwraps and reads it.
#include "core/spreadsheet/SpreadsheetLoader.h"
#include "core/spreadsheet/SpreadsheetReader.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view response = fuzzsupport::Text(data, size);
    const auto unwrapped = core::SpreadsheetLoader::Unwrap(response);
    if (!unwrapped.ok) return 0;
    // The JSON must come out at least 14 bytes shorter than the response, so a 20-byte response
    // may yield 6 bytes at most.
    fuzzsupport::Check(unwrapped.json.size() + 14 <= response.size(), "the unwrapped JSON grew");
    const auto read = core::SpreadsheetReader::Read(unwrapped.json);
    // Comparing the two flags catches both wrong outcomes, a sheet that comes with an error and
    // neither of them.
    fuzzsupport::Check(read.sheet.has_value() == read.error.empty(), "a read either gives a sheet or says why");
    return 0;
}
