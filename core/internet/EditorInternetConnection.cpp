#include "core/internet/EditorInternetConnection.h"

#include "engine/Container.h"
#include "engine/storage/PreferenceStore.h"

namespace core {

EditorInternetConnection::EditorInternetConnection(const IInternetReachability& reachability,
                                                   ISystemDialogService& systemDialogService,
                                                   const engine::PreferenceStore& prefs, LocalizedTextLookup texts)
    : InternetConnection(reachability, systemDialogService, std::move(texts), false), _prefs(prefs) {}

std::unique_ptr<EditorInternetConnection> EditorInternetConnection::Create(engine::Container& container) {
    return std::make_unique<EditorInternetConnection>(container.Resolve<IInternetReachability>(),
                                                      container.Resolve<ISystemDialogService>(),
                                                      container.Resolve<engine::PreferenceStore>());
}

bool EditorInternetConnection::IsInternetExists() const {
    return _prefs.GetInt(CheckerKey, 0) == 0 && _reachability.IsInternetReachable();
}

} // namespace core
