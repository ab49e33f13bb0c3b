#pragma once
#include <string>
#include <string_view>

namespace core {

// The error codes of the spreadsheet reader and their messages, as the authoring team reads them.
struct Errors {
    static constexpr std::string_view LoadError = "01";
    static constexpr std::string_view FormatError = "02";
    static constexpr std::string_view DeserializeError = "03";

    // The message of a code, or "error code not found".
    static std::string GetErrorText(std::string_view errorCode);
};

} // namespace core
