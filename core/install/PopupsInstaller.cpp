/*
 * Binds the popup manager, created from a camera template.
 */
#include "core/install/PopupsInstaller.h"

#include "core/popups/PopupManager.h"
#include "core/popups/PopupsCameraTemplate.h"

namespace core {

void PopupsInstaller::Install(engine::Container& container,
                              const std::optional<std::string>& popupsCameraTemplate) {
    // Only an absent optional selects the default path; an empty string counts as given.
    container.Bind<PopupManager>()
        .FromTemplateResource(popupsCameraTemplate.value_or(std::string(PopupsCameraTemplatePath)))
        .AsSingle()
        .NonLazy();
}

} // namespace core
