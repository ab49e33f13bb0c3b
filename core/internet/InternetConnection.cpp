/*
 * Answers whether the device is online and, when it is not, tells the user in a system dialog.
 * CheckConnection hands the message type to ShowLostInternetMessage, which picks a body key, and
 * Text turns keys into words. The reachability and dialog services are held by reference, so they
 * must outlive the object.
 */
#include "core/internet/InternetConnection.h"

#include "core/localization/ILocalizationController.h"

#include "core/install/InstallerEnvironment.h"
#include "engine/Container.h"
#include "engine/device/Reachability.h"

#include <utility>
#include <vector>

namespace core {

InternetConnection::InternetConnection(const engine::Reachability& reachability,
                                       ISystemDialogService& systemDialogService, LocalizedTextLookup texts)
    : InternetConnection(reachability, systemDialogService, std::move(texts), true) {}

InternetConnection::InternetConnection(const engine::Reachability& reachability,
                                       ISystemDialogService& systemDialogService, LocalizedTextLookup texts,
                                       bool cancelRunsOnClose)
    : _reachability(reachability), _systemDialogService(systemDialogService), _texts(std::move(texts)),
      _cancelRunsOnClose(cancelRunsOnClose) {}

std::unique_ptr<InternetConnection> InternetConnection::Create(engine::Container& container) {
    // Texts come from the localization controller when one is bound; the dialog speaks English otherwise.
    LocalizedTextLookup texts;
    if (auto* localization = container.TryResolve<ILocalizationController>()) {
        // The lambda keeps a bare pointer, so the controller must outlive this connection. HasText
        // is asked first so that a missing key becomes nullopt and Text can fall back to English.
        texts = [localization](std::string_view key) -> std::optional<std::string> {
            if (!localization->HasText(key)) return std::nullopt;
            return localization->GetText(key);
        };
    }
    return std::make_unique<InternetConnection>(InstallerReachability(container),
                                                container.Resolve<ISystemDialogService>(), std::move(texts));
}

bool InternetConnection::IsInternetExists() const {
    return _reachability.IsReachable();
}

void InternetConnection::CheckConnection(std::function<void()> onSuccess, std::function<void()> onFail,
                                         LostInternetMessage messageType) {
    if (!IsInternetExists()) {
        if (onFail) onFail();
        // No close callback is passed: the caller hears of the failure through onFail, not of the
        // dialog's closing.
        ShowLostInternetMessage(messageType, nullptr);
        return;
    }
    if (onSuccess) onSuccess();
}

void InternetConnection::ShowLostInternetMessage(LostInternetMessage messageType,
                                                 std::function<void()> onClose) {
    const auto bodyKey = LostInternetBodyKey(messageType);
    if (!bodyKey) return;
    std::function<void()> onDissmiss;
    // Copied before onClose is moved into the button below; the other order would copy a
    // moved-from function.
    if (_cancelRunsOnClose) onDissmiss = onClose;
    std::vector<MobileSystemDialogButton> buttons;
    buttons.emplace_back(std::string(ButtonLabel), std::move(onClose));
    _systemDialogService.Show(
        MobileSystemDialog(Text(TitleKey), Text(*bodyKey), std::move(buttons), std::move(onDissmiss)));
}

std::string InternetConnection::Text(std::string_view key) const {
    if (_texts)
        if (auto text = _texts(key)) return std::move(*text);
    return std::string(EnglishText(key));
}

std::string_view InternetConnection::EnglishText(std::string_view key) {
    if (key == TitleKey) return "Attention";
    if (key == "InternetLost.Transition")
        return "No internet connection. Please check your connection and try again.";
    if (key == "InternetLost.Transition.WatchAds")
        return "No internet connection. Connect to the internet to watch the video.";
    // An unknown key comes back as the caller's own view, valid only as long as the caller's
    // string; Text copies it at once.
    return key;
}

} // namespace core
