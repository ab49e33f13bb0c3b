#pragma once
#include "core/popups/PopupData.h"

#include <string_view>
#include <vector>

namespace core {

// The table of popup templates.
class PopupsConfigLoader {
public:
    static constexpr std::string_view ConfigPath = "Configs/PopupsConfig.json";

    // The records in file order, duplicates kept (the first of an id wins where it is looked up). A missing
    // resource gives an empty table; a damaged one an empty table and a log line.
    static std::vector<PopupData> LoadConfig();
};

} // namespace core
