/*
 * Converts the texts of its labels for right-to-left display, once in the component's life.
 * Enabling it or handing it labels while it is enabled starts the work, so the two may come in
 * either order.
 */
#include "core/localization/ArabicFixerLabel.h"

#include "core/debug/IDebugService.h"
#include "core/localization/ILocalizationController.h"
#include "core/localization/LocalizationLabel.h"
#include "core/utils/StringExtensions.h"
#include "engine/Container.h"
#include "engine/Log.h"

namespace core {

void ArabicFixerLabel::Inject(engine::Container& container) {
    _debug = container.TryResolve<IDebugService>();
    _localizationController = container.TryResolve<ILocalizationController>();
}

void ArabicFixerLabel::SetLabels(const std::vector<engine::Label*>& labels) {
    _labels.clear();
    for (auto* l : labels)
        if (l) _labels.emplace_back(l);
    // Given while enabled (a template gives them right after adding the fixer): fixed now.
    if (IsActiveAndEnabled()) OnEnable();
}

void ArabicFixerLabel::OnEnable() {
    // A second pass would feed already converted text through the fixer again.
    if (_alreadyFixed) return;
    auto log = [this](std::string_view line) {
        if (_debug)
            _debug->Log(line);
        else
            engine::LogWarning("ArabicFixerLabel", std::string(line));
    };
    bool any = false;
    for (auto& ref : _labels)
        any = any || ref;
    // Returning here leaves _alreadyFixed unset, so labels given later are still fixed.
    if (!any) {
        log(utils::StringExtensions::Color(NoLabels, {1, 0, 0, 1}));
        return;
    }
    for (auto& ref : _labels) {
        engine::Label* label = ref.Get();
        if (!label) continue;
        const std::string text = utils::StringExtensions::FixArabicString(label->Text());
        label->SetRightToLeft(true);
        label->SetText(text);
        // Checked on the converted text, after it is set: unbalanced tags are reported but do not
        // stop the fix.
        if (!LocalizationLabel::TagsBalanced(text)) log(LocalizationLabel::TagsMismatch);
        label->SetAlignment(LocalizationLabel::MirrorAlignment(label->Alignment(), true));
    }
    _alreadyFixed = true;
}

} // namespace core
