/*
 * Keeps one text table in memory and answers lookups from it; changing the language swaps the
 * whole table. The constructor picks a start code and hands it to LocalizationChange, the one path
 * that loads a table, saves the code and tells the listeners. GetText and GetLocalizedObject then
 * work from the table loaded last, whose own code can differ from the one asked for when LoadTable
 * had to fall back.
 */
#include "core/localization/GoogleSheetsLocalizationController.h"

#include "core/localization/LocalizationUtils.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"

#include <algorithm>
#include <vector>

namespace core {
namespace {
constexpr std::string_view Tag = "LOCALIZATION";
}

// The default of the saved code is read from _appLanguageDefinition, so that member must stay
// declared before _savedLanguageCode: members are built in declaration order.
GoogleSheetsLocalizationController::GoogleSheetsLocalizationController(Dependencies dependencies)
    : _resources(&dependencies.resources), _templates(dependencies.templates),
      _rawLanguageDefinition(dependencies.locale),
      _appLanguageDefinition(dependencies.locale, LocalizationLanguagesSettings::Load(dependencies.resources),
                             dependencies.platform),
      _savedLanguageCode(dependencies.prefs, std::string(SavedLanguageCodeKey),
                         _appLanguageDefinition.GetLanguageCode()),
      _savedLanguageIsManual(dependencies.prefs, std::string(SavedLanguageIsManualKey), false) {
    // With detection on, the saved code is not read here, and the change below overwrites it with
    // the detected one.
    const std::string startCode = _appLanguageDefinition.AutoDetectLanguage()
                                      ? _appLanguageDefinition.GetLanguageCode()
                                      : _savedLanguageCode.Value();
    LocalizationChange(startCode, false);
}

void GoogleSheetsLocalizationController::Initialize() {
    // The setter is still empty during construction, so the start language can only be reported
    // from here.
    if (_setLanguageProperty) _setLanguageProperty(CurrentLanguageCode());
}

std::string GoogleSheetsLocalizationController::CurrentRawLanguageCode() const {
    if (!_savedLanguageIsManual.Value()) return _rawLanguageDefinition.GetLanguageCode();
    const std::string current = CurrentLanguageCode();
    return _rawLanguageDefinition.IsLanguageSupported(current) ? current : DefaultLanguageCode();
}

bool GoogleSheetsLocalizationController::IsArabic() const {
    return LocalizationUtils::IsRightToLeft(_currentLanguage.LanguageCode());
}

void GoogleSheetsLocalizationController::LocalizationChange(std::string_view languageCode, bool isManual) {
    std::string code = LocalizationUtils::ToLowerInvariant(languageCode);
    if (!_appLanguageDefinition.IsLanguageSupported(code)) code = _appLanguageDefinition.GetLanguageCode();
    // Only ever set to true: a later automatic change leaves the mark of a manual pick in place.
    if (isManual) _savedLanguageIsManual.SetValue(true);
    _currentLanguage = LoadTable(code);
    // What is saved and announced is the code asked for, not the table's own: if "de" is supported
    // but has no table, "de" is stored while the "en" table may be in use. The table is replaced
    // before the event is raised, so listeners that call GetText read the new texts.
    _savedLanguageCode.SetValue(std::string(code));
    if (_setLanguageProperty) _setLanguageProperty(code);
    OnLocalizationChange.Raise(code);
}

LocalizationLanguage GoogleSheetsLocalizationController::LoadTable(const std::string& code) const {
    std::vector<std::string> candidates;
    // Empty and repeated codes are dropped, so no table is tried twice: "de" with the default "en"
    // gives "de", "en". The last resort is not empty, so front() below has an entry even when both
    // other codes are empty.
    for (const std::string& candidate : {code, DefaultLanguageCode(), std::string(LastResortLanguageCode)})
        if (!candidate.empty() &&
            std::find(candidates.begin(), candidates.end(), candidate) == candidates.end())
            candidates.push_back(candidate);

    for (const std::string& candidate : candidates) {
        if (auto table = LocalizationLanguage::Load(*_resources, candidate)) {
            if (candidate != code)
                engine::LogWarning(Tag, "no text table for \"" + code + "\"; the table of \"" + candidate +
                                            "\" is used instead");
            return std::move(*table);
        }
    }
    engine::LogError(Tag, "no text table for \"" + code + "\" nor any fallback; every text is empty");
    return LocalizationLanguage(candidates.front(), {});
}

std::string GoogleSheetsLocalizationController::GetText(std::string_view key) const {
    return LocalizationUtils::TextOrLogged(_currentLanguage.FindText(key), key,
                                           _currentLanguage.LanguageCode());
}

std::optional<std::string>
GoogleSheetsLocalizationController::GetLocalizedObject(std::string_view key) const {
    std::string path = LocalizationUtils::GetLocalizedTemplatePath(CurrentLanguageCode(), key);
    if (_templates && _templates->HasTemplate(path)) return path;
    engine::LogError(Tag, "no localized object \"" + std::string(key) + "\" for the language \"" +
                              CurrentLanguageCode() + "\" (" + path + ")");
    return std::nullopt;
}

} // namespace core
