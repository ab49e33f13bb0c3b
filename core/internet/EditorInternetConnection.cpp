/*
 * Lets a stored preference play a missing connection on top of the device's own report. The
 * inherited CheckConnection calls the check virtually, so the callbacks and the dialog follow the
 * usual path.
 */
#include "core/internet/EditorInternetConnection.h"

#include "core/install/InstallerEnvironment.h"
#include "engine/Container.h"
#include "engine/device/Reachability.h"
#include "engine/storage/PreferenceStore.h"

namespace core {

EditorInternetConnection::EditorInternetConnection(const engine::Reachability& reachability,
                                                   ISystemDialogService& systemDialogService,
                                                   const engine::PreferenceStore& prefs,
                                                   LocalizedTextLookup texts)
    : InternetConnection(reachability, systemDialogService, std::move(texts), false), _prefs(prefs) {}

std::unique_ptr<EditorInternetConnection> EditorInternetConnection::Create(engine::Container& container) {
    // Without a text lookup the dialog keeps to the built-in English texts.
    return std::make_unique<EditorInternetConnection>(InstallerReachability(container),
                                                      container.Resolve<ISystemDialogService>(),
                                                      container.Resolve<engine::PreferenceStore>());
}

bool EditorInternetConnection::IsInternetExists() const {
    // An unset preference reads as 0 and leaves the answer to the device; 1 or -1 gives false
    // without asking it.
    return _prefs.GetInt(CheckerKey, 0) == 0 && _reachability.IsReachable();
}

} // namespace core
