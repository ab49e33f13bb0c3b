#pragma once
#include <optional>
#include <string_view>

namespace core {

// Which lost-internet text to show. 1 and 2 are not assigned; a value without a text shows no dialog.
enum class LostInternetMessage { none = 0, transition = 3, watchAds = 4 };

// The text key of the dialog's body; none for `none` and unassigned values.
inline std::optional<std::string_view> LostInternetBodyKey(LostInternetMessage message) {
    switch (message) {
    case LostInternetMessage::transition:
        return "InternetLost.Transition";
    case LostInternetMessage::watchAds:
        return "InternetLost.Transition.WatchAds";
    case LostInternetMessage::none:
        break;
    }
    return std::nullopt;
}

} // namespace core
