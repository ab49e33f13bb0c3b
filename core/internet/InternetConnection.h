#pragma once
#include "core/dialogs/ISystemDialogService.h"
#include "core/internet/IInternetConnection.h"
#include "core/internet/LocalizedTextLookup.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Container;
class Reachability;
} // namespace engine

namespace core {

// The internet check of the run. The lost-internet dialog has a localized title and body and one "OK"
// button that is the same in every language.
class InternetConnection : public IInternetConnection {
public:
    static constexpr std::string_view TitleKey = "Common.Allert.Attention";
    static constexpr std::string_view ButtonLabel = "OK";

    // texts empty, or without a text for a key: the English text of that key.
    InternetConnection(const engine::Reachability& reachability, ISystemDialogService& systemDialogService,
                       LocalizedTextLookup texts = {});

    bool IsInternetExists() const override;
    void CheckConnection(std::function<void()> onSuccess, std::function<void()> onFail,
                         LostInternetMessage messageType) override;
    void ShowLostInternetMessage(LostInternetMessage messageType, std::function<void()> onClose) override;

    // The localized text of key, else its English text (else the key itself).
    std::string Text(std::string_view key) const;
    static std::string_view EnglishText(std::string_view key);

    // For InternetConnectionInstaller: the dependencies from the container.
    static std::unique_ptr<InternetConnection> Create(engine::Container& container);

protected:
    InternetConnection(const engine::Reachability& reachability, ISystemDialogService& systemDialogService,
                       LocalizedTextLookup texts, bool cancelRunsOnClose);

    const engine::Reachability& _reachability;

private:
    ISystemDialogService& _systemDialogService;
    LocalizedTextLookup _texts;
    bool _cancelRunsOnClose;
};

} // namespace core
