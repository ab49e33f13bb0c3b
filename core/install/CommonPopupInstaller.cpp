/*
 * Binds one popup factory to a scene container, joining the popup manager with the loaded
 * configuration.
 */
#include "core/install/CommonPopupInstaller.h"

#include "core/popups/PopupFactory.h"
#include "core/popups/PopupManager.h"
#include "core/popups/PopupsConfigLoader.h"

namespace core {

void CommonPopupInstaller::Install(engine::Container& sceneContainer) {
    sceneContainer.BindInterfacesAndSelfTo<PopupFactory>()
        .FromFactory([](engine::Container& c) {
            // The configuration is loaded when the factory object is made, not when Install runs.
            return std::make_unique<PopupFactory>(c, c.Resolve<PopupManager>(),
                                                  PopupsConfigLoader::LoadConfig());
        })
        .AsSingle();
}

} // namespace core
