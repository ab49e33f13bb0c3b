#pragma once
#include "core/settings/SerializedPrefsBool.h"
#include "engine/Container.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class DeviceServices;
class PreferenceStore;
class Reachability;
} // namespace engine

namespace core {
class IDebugService;
class ILocalizationController;
} // namespace core

namespace frontend {

// Composes the parents' mail to the makers: subject and body from the text tables, filled with what helps
// answer it (device, network, system, language, local time), and hands it to the device's mail program.
// Nothing is ever sent by the game itself.
class FeedbackController : public engine::IInitializable {
public:
    static constexpr std::string_view FEEDBACK_REQUEST_SUCCESS_PREFS_NAME = "Common.FeedbackSuccess";
    static constexpr std::string_view Tag = "FEEDBACK";

    struct Services {
        core::IDebugService* debug = nullptr;
        const core::ILocalizationController* localization = nullptr;
        engine::DeviceServices* device = nullptr;
        const engine::Reachability* reachability = nullptr;
        engine::PreferenceStore* prefs = nullptr;
        // The local date and time; the device's clock unless a test gives one.
        std::function<std::string()> localTime;
    };
    explicit FeedbackController(Services services);
    static std::unique_ptr<FeedbackController> Create(engine::Container& container);

    void Initialize() override;

    void OpenMailTemplate(std::string_view emailAdress, std::string_view subject, std::string_view body);
    std::string GetRateFeedbackSubject() const;
    std::string GetFeedbackSubject() const;
    std::string GetFeedbackBody(std::string_view userText) const;
    std::string GetDeviceModel() const;
    std::string GetOsVersion() const;
    std::string GetNetworkType() const;

    bool FeedbackRequestSuccess() const;
    void SetFeedbackRequestSuccess(bool value);

private:
    std::string Text(std::string_view key) const;
    std::string Subject(std::string_view kindKey) const;
    std::string LanguageCode() const;

    Services _services;
    std::unique_ptr<core::SerializedPrefsBool> _feedbackRequestSuccess;
};

} // namespace frontend
