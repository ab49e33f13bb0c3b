#pragma once
#include <string_view>

namespace engine {
class World;
}

namespace core {

// The core's popups, at the paths "Configs/PopupsConfig.json" names for their ids.
struct StockPopupPaths {
    static constexpr std::string_view Win = "Popups/Win";
    static constexpr std::string_view ConfirmExit = "Popups/ConfirmExit";
    // The second confirm-exit screen, which leaves without waiting for its hide; no id uses it.
    static constexpr std::string_view ConfirmExitPopup = "Popups/ConfirmExitPopup";
    static constexpr std::string_view PushRequest = "Popups/PushRequest";
    static constexpr std::string_view Settings = "Popups/Settings";
    static constexpr std::string_view ParentControlAge = "Popups/ParentControlAge";
};

// Registers the templates of the win, confirm-exit, push-request, settings and parents' question popups. Their builders take
// from the container the text renderer (labels), the localization controller (texts in the current
// language, English without it), and what their buttons use.
void RegisterStockPopupTemplates(engine::World& world);

} // namespace core
