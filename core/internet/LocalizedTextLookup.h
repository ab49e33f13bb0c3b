#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The localized text of a key in the current language, or none when the key has no text.
using LocalizedTextLookup = std::function<std::optional<std::string>(std::string_view key)>;

} // namespace core
