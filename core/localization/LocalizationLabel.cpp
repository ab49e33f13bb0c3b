/*
 * Pushes the text of one key, with its direction, alignment, font and size, to a list of labels.
 * The setters for the labels and the key store their value and then call RefreshNow; Refresh does
 * the work and needs a localization controller, without which it changes nothing. Labels are held
 * through Ref, and Labels() leaves out those that no longer resolve, so each pass works on the
 * ones still there.
 */
#include "core/localization/LocalizationLabel.h"

#include "core/debug/IDebugService.h"
#include "core/localization/ILocalizationController.h"
#include "core/sprites/FontsHolder.h"
#include "core/utils/StringExtensions.h"
#include "engine/Container.h"
#include "engine/Log.h"

#include <algorithm>

namespace core {

void LocalizationLabel::Inject(engine::Container& container) {
    // Both services are optional: Log falls back to the engine's log, and Refresh leaves the fonts
    // alone.
    _debug = container.TryResolve<IDebugService>();
    _fontsHolder = container.TryResolve<FontsHolder>();
    AbstractLocalizedObjects::Inject(container);
}

void LocalizationLabel::SetLabels(const std::vector<engine::Label*>& labels) {
    _labels.clear();
    for (auto* l : labels)
        if (l) _labels.emplace_back(l);
    // Taken before RefreshNow, because a refresh may overwrite the font size that serves as the
    // default here.
    _defaultParams = {"default", _labels.empty() ? 0.0f : _labels.front()->FontSize()};
    RefreshNow();
}

std::vector<engine::Label*> LocalizationLabel::Labels() const {
    std::vector<engine::Label*> out;
    for (const auto& ref : _labels)
        if (auto* l = ref.Get()) out.push_back(l);
    return out;
}

void LocalizationLabel::SetKey(std::string key) {
    _key = std::move(key);
    RefreshNow();
}

void LocalizationLabel::Log(std::string_view message) const {
    if (_debug)
        _debug->Log(message);
    else
        engine::LogWarning("LocalizationLabel", std::string(message));
}

bool LocalizationLabel::TagsBalanced(std::string_view text) {
    // Only the counts are compared, not the order: "<b" fails with 1 against 0, while ">b<"
    // passes.
    return std::count(text.begin(), text.end(), '<') == std::count(text.begin(), text.end(), '>');
}

std::string LocalizationLabel::MirrorAlignment(std::string_view alignment, bool toRight) {
    std::string out(alignment);
    const std::string_view from = toRight ? "Left" : "Right", to = toRight ? "Right" : "Left";
    // A name without the side looked for stays as it is, so repeated refreshes do not flip it
    // back: "TopLeft" becomes "TopRight" once, and "Center" never changes.
    if (const auto at = out.find(from); at != std::string::npos) out.replace(at, from.size(), to);
    return out;
}

void LocalizationLabel::SetText(const std::string& text) {
    for (engine::Label* label : Labels())
        label->SetText(text);
}

void LocalizationLabel::Refresh(const std::string& languageCode) {
    if (!_localizationController) return;
    const std::vector<engine::Label*> labels = Labels();
    if (_fontsHolder)
        for (engine::Label* label : labels)
            if (FontsHolder::NeedToCustomFont(label->Font()))
                label->SetFont(_fontsHolder->GetCurrentFont().resourcePath);

    // The fallback stands in for a missing key only; a key with an empty entry still goes to
    // GetText. The fallback text is shaped for Arabic like any other.
    std::string text = !_fallbackText.empty() && !_localizationController->HasText(_key)
                           ? _fallbackText
                           : _localizationController->GetText(_key);
    const bool arabic = _localizationController->IsArabic();
    if (arabic) {
        text = utils::StringExtensions::FixArabicString(text);
        if (!TagsBalanced(text)) Log(TagsMismatch);
    }
    for (engine::Label* label : labels) {
        label->SetRightToLeft(arabic);
        label->SetText(text);
        if (_isArabicAlligment) label->SetAlignment(MirrorAlignment(label->Alignment(), arabic));
    }
    // The first entry equal to the code passed in wins. With a default of 36 and an entry of 28
    // for "de", German gets 28 and the next language without an entry gets 36 again. An entry of 0
    // also ends the search, and then the sizes stay as they are.
    const CustomRichTextParams* params = &_defaultParams;
    for (const auto& p : _customParams)
        if (p.LocalizationCode == languageCode) {
            params = &p;
            break;
        }
    // A limit of nothing (no label to take it from) leaves the sizes as they are.
    if (params->FontAutoSizeMax > 0)
        for (engine::Label* label : labels)
            label->SetFontSize(params->FontAutoSizeMax);
}

} // namespace core
