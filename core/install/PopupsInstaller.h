#pragma once
#include "engine/Container.h"

#include <optional>
#include <string>

namespace core {

// The popup stack: PopupManager to itself, single, eager, made from the popups-camera template (the
// registered "Common/PopupsCamera" when none is given).
struct PopupsInstaller {
    static void Install(engine::Container& container, const std::optional<std::string>& popupsCameraTemplate);
};

} // namespace core
