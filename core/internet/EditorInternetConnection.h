#pragma once
#include "core/internet/InternetConnection.h"

#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace core {

// The development variant: a non-zero "EDITOR_INTERNET_EXISTS_CHECKER" preference plays a missing
// connection. Its dialog has no cancel action: only the button closes it. Nothing binds it.
class EditorInternetConnection final : public InternetConnection {
public:
    static constexpr std::string_view CheckerKey = "EDITOR_INTERNET_EXISTS_CHECKER";

    EditorInternetConnection(const engine::Reachability& reachability,
                             ISystemDialogService& systemDialogService, const engine::PreferenceStore& prefs,
                             LocalizedTextLookup texts = {});

    bool IsInternetExists() const override;

    static std::unique_ptr<EditorInternetConnection> Create(engine::Container& container);

private:
    const engine::PreferenceStore& _prefs;
};

} // namespace core
