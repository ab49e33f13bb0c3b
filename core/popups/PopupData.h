#pragma once
#include "core/files/JsonSettings.h"
#include "core/popups/PopupId.h"

#include <string>

namespace core {

// One record of "Configs/PopupsConfig.json": which object template a popup id is made from.
struct PopupData {
    core::PopupId PopupId = core::PopupId::ExamplePopup;
    std::string ResourcesPath;

    bool operator==(const PopupData&) const = default;
};

CORE_JSON_RECORD(PopupData, PopupId, ResourcesPath)

} // namespace core
