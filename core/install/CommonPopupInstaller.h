#pragma once
#include "engine/Container.h"

namespace core {

// For every scene that shows popups: PopupFactory under its interfaces and itself, single, reading
// "Configs/PopupsConfig.json"; it registers with the popup stack when the scene container starts.
struct CommonPopupInstaller {
    static void Install(engine::Container& sceneContainer);
};

} // namespace core
