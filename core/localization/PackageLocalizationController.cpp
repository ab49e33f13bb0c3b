/*
 * Answers localization queries by forwarding them to the package's language manager, and remembers
 * the chosen language in the preferences. Construction subscribes to the manager's change event
 * and then detects a language; a later change request saves its code and runs the same detection
 * again. The manager is fetched through a tracked reference on each call, and when that gives null
 * the queries return empty results.
 */
#include "core/localization/PackageLocalizationController.h"

#include "core/localization/LocalizationUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/device/Locale.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/localization/LanguageManager.h"

namespace core {
namespace {
constexpr std::string_view Tag = "LOCALIZATION";
}

PackageLocalizationController::PackageLocalizationController(platform::LanguageManager& manager,
                                                             engine::PreferenceStore& prefs,
                                                             engine::Locale& locale)
    : _manager(&manager), _prefs(prefs), _locale(locale) {
    manager.Owner().MarkPersistent();
    // Subscribed before Detect, so a change event raised by the first pick is passed on too.
    _languageChanged =
        manager.OnLanguageChanged.Subscribe([this] { OnLocalizationChange.Raise(CurrentLanguageCode()); });
    Detect();
}

void PackageLocalizationController::Detect() {
    const std::string saved = _prefs.GetString(SavedLanguageCodeKey, "");
    if (!saved.empty()) {
        // A saved code ends detection even when it cannot be set: the device's language is not
        // tried and the preference stays as it is.
        if (!TrySet(saved))
            engine::LogWarning(Tag, "the saved language '" + saved + "' is not in the package");
        return;
    }
    const engine::LocaleInfo device = _locale.Current();
    std::string culture = device.language;
    // Language "pt" with region "BR" gives "pt-BR"; without a region the culture is just the bare
    // language.
    if (!device.region.empty()) culture += "-" + device.region;
    bool picked = TrySet(culture) || TrySet(device.language);
    if (!picked && (device.language == "ru" || device.language == "uk" || device.language == "be"))
        picked = TrySet("ru");
    // Reached by a device in "zh-TW", for instance, when the package took neither "zh-TW" nor
    // "zh".
    if (!picked && device.language == "zh") picked = TrySet("zh-CN");
    // Stores the code the manager reports rather than the one asked for. When nothing was picked
    // nothing is stored, so the next start looks at the device again.
    if (picked) _prefs.SetString(SavedLanguageCodeKey, CurrentLanguageCode());
}

bool PackageLocalizationController::TrySet(std::string_view code) {
    platform::LanguageManager* manager = _manager.Get();
    return manager && manager->SupportedCode(code) && manager->SetLanguage(code);
}

std::string PackageLocalizationController::CurrentLanguageCode() const {
    const platform::LanguageManager* manager = _manager.Get();
    return manager ? manager->CurrentCode() : std::string();
}

bool PackageLocalizationController::IsArabic() const {
    return LocalizationUtils::IsRightToLeft(CurrentLanguageCode());
}

std::string PackageLocalizationController::GetLanguageCode() const {
    engine::LogError(Tag, "the localization package cannot tell the detected language");
    return {};
}

void PackageLocalizationController::LocalizationChange(std::string_view languageCode, bool) {
    const platform::LanguageManager* manager = _manager.Get();
    // Empty both for an unsupported code and for a null manager; either way the saved preference
    // is left alone.
    const auto code = manager ? manager->SupportedCode(languageCode) : std::nullopt;
    if (!code) return;
    // Saved first because Detect reads the preference back; in the other order it would apply the
    // previous language again.
    _prefs.SetString(SavedLanguageCodeKey, *code);
    Detect();
}

bool PackageLocalizationController::HasText(std::string_view key) const {
    const platform::LanguageManager* manager = _manager.Get();
    return manager && manager->FindText(key);
}

std::string PackageLocalizationController::GetText(std::string_view key) const {
    const platform::LanguageManager* manager = _manager.Get();
    // A null manager is passed on as a missing text, so the caller gets an empty string and the
    // log names the key.
    return LocalizationUtils::TextOrLogged(manager ? manager->FindText(key) : nullptr, key,
                                           CurrentLanguageCode());
}

std::optional<std::string> PackageLocalizationController::GetLocalizedObject(std::string_view key) const {
    const platform::LanguageManager* manager = _manager.Get();
    if (auto path = manager ? manager->FindObject(key) : std::nullopt) return path;
    engine::LogError(Tag, "no localized object for key " + std::string(key) + " in language " +
                              CurrentLanguageCode());
    return std::nullopt;
}

} // namespace core
