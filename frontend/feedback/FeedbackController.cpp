/*
 * Builds the subject and body of a mail to support and asks the device to open it in the mail
 * program. Both are templates from the text tables, filled from lists of values, so the order of
 * those lists is a contract with the translated texts. The services are optional, and a missing
 * one leaves an empty or default value instead of stopping the mail. Initialize must run before
 * the stored success flag can be read or written.
 */
#include "frontend/feedback/FeedbackController.h"

#include "core/debug/IDebugService.h"
#include "core/localization/ILocalizationController.h"
#include "core/time/LocalTimeText.h"
#include "core/utils/StringFormat.h"
#include "engine/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/Reachability.h"
#include "engine/device/UrlOpener.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <cctype>

namespace frontend {

namespace {
constexpr engine::Color Green{0.2f, 0.75f, 0.3f};
}

FeedbackController::FeedbackController(Services services) : _services(std::move(services)) {}

// Leaves localTime unset, so a controller made here takes the time from the device or the system
// clock.
std::unique_ptr<FeedbackController> FeedbackController::Create(engine::Container& container) {
    Services s;
    s.debug = container.TryResolve<core::IDebugService>();
    s.localization = container.TryResolve<core::ILocalizationController>();
    s.device = container.TryResolve<engine::DeviceServices>();
    s.reachability = container.TryResolve<engine::Reachability>();
    s.prefs = container.TryResolve<engine::PreferenceStore>();
    return std::make_unique<FeedbackController>(std::move(s));
}

void FeedbackController::Initialize() {
    // Without a preference store the flag object is never made: reading then gives false and
    // setting does nothing.
    if (_services.prefs)
        _feedbackRequestSuccess = std::make_unique<core::SerializedPrefsBool>(
            *_services.prefs, std::string(FEEDBACK_REQUEST_SUCCESS_PREFS_NAME), false);
}

bool FeedbackController::FeedbackRequestSuccess() const {
    return _feedbackRequestSuccess && _feedbackRequestSuccess->GetValue();
}

void FeedbackController::SetFeedbackRequestSuccess(bool value) {
    if (_feedbackRequestSuccess) _feedbackRequestSuccess->SetValue(value);
}

std::string FeedbackController::Text(std::string_view key) const {
    // Without localization the key stands in for its text, so a missing table shows up in the mail
    // as, for example, "Common.AppName".
    return _services.localization ? _services.localization->GetText(key) : std::string(key);
}

std::string FeedbackController::LanguageCode() const {
    std::string code =
        _services.localization ? _services.localization->CurrentLanguageCode() : std::string("en");
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char can hold. "en" becomes "EN".
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

// The kind is itself a text key and is looked up first; the template then receives kind, app name,
// version and language, in that order.
std::string FeedbackController::Subject(std::string_view kindKey) const {
    const std::string version = _services.device ? _services.device->AppVersion() : std::string();
    return core::utils::FormatPlaceholders(Text("Feedback.Mail.Title"),
                                           {Text(kindKey), Text("Common.AppName"), version, LanguageCode()});
}

std::string FeedbackController::GetRateFeedbackSubject() const {
    return Subject("Feedback.Mail.Rate");
}

std::string FeedbackController::GetFeedbackSubject() const {
    return Subject("Feedback.Mail.Feedback");
}

std::string FeedbackController::GetFeedbackBody(std::string_view userText) const {
    // Three sources, tried in order: the supplied function, the device's local time, and last the
    // system clock converted to local time.
    const std::string time =
        _services.localTime ? _services.localTime()
        : _services.device
            ? core::LocalTimeText(_services.device->LocalNow())
            : core::LocalTimeText(engine::DeviceServices::ToLocal(std::chrono::system_clock::now()));
    // Six values in the order the template expects; adding or moving one means changing the body
    // text in every language.
    return core::utils::FormatPlaceholders(
        Text("Feedback.Mail.Body"),
        {std::string(userText), GetDeviceModel(), GetNetworkType(), GetOsVersion(), LanguageCode(), time});
}

std::string FeedbackController::GetDeviceModel() const {
    return _services.device ? _services.device->DeviceModel() : std::string();
}

std::string FeedbackController::GetOsVersion() const {
    return _services.device ? _services.device->OperatingSystem() : std::string();
}

std::string FeedbackController::GetNetworkType() const {
    // A desktop reaches the internet through its local network: the "Wi-Fi" kind.
    if (!_services.reachability) return "";
    // Offline and "no reachability service" both give an empty text, so the mail cannot tell them
    // apart.
    return _services.reachability->IsReachable() ? "Wi-Fi" : "";
}

void FeedbackController::OpenMailTemplate(std::string_view emailAdress, std::string_view subject,
                                          std::string_view body) {
    // Logged before the platform check, so the composed mail can be read in the log even where no
    // mail program is opened.
    if (_services.debug) {
        _services.debug->Log(Tag, "Subject: " + std::string(subject), Green);
        _services.debug->Log(Tag, "Body: " + std::string(body), Green);
    }
    // Anything but Android ends here without a warning; the warning below is only for an Android
    // device that failed to open the address.
    if (!_services.device || _services.device->Platform() != engine::RuntimePlatform::Android) return;
    // Every character but the unreserved ones is percent-escaped, so a space arrives as %20 and a plus
    // sign stays a plus sign in the mail program.
    if (!_services.device->OpenUrl(engine::UrlOpener::MailTo(emailAdress, subject, body)))
        engine::LogWarning(Tag, "the mail program could not be opened");
}

} // namespace frontend
