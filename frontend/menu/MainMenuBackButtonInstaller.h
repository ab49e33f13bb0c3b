#pragma once
#include "core/install/BackButtonInstaller.h"

namespace engine {
class Container;
class UIItem;
} // namespace engine

namespace frontend {

class MainMenuController;

// The menu scene's back key: the scene's back button and close-app button items under their ids (each
// only when given), then the menu's back-key controller, made at once and ticked by the scene container.
struct MainMenuBackButtonInstaller : core::BackButtonInstaller {
    static void Install(engine::Container& sceneContainer, MainMenuController& mainMenuController,
                        engine::UIItem* backButton, engine::UIItem* closeAppButton);
};

} // namespace frontend
