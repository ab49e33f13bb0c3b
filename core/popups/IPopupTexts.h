#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The texts of the current language, as the localization controller gives them; none for a key it lacks.
class IPopupTexts {
public:
    virtual ~IPopupTexts() = default;
    virtual std::optional<std::string> GetText(std::string_view key) = 0;
};

} // namespace core
