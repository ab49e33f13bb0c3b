/*
 * Shows build and platform facts as text rows. Inject looks up the sources, InitInner makes the
 * rows once, and Fill writes the three values that are read again on each Show.
 */
#include "frontend/debug/AppInfoDebugModule.h"

#include "core/ads/IAdvertismentVersionHolder.h"
#include "core/graphics/IGraphicPlatformInfo.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/localization/ILocalizationController.h"
#include "engine/Container.h"

namespace frontend {

// Each of these services may be absent; the pointer is tested before use, and a missing one leaves
// an empty text or no section.
void AppInfoDebugModule::Inject(DebugPanel& panel, DebugFactory& factory, engine::Container& container) {
    AbstractDebugModule::Inject(panel, factory, container);
    _graphicPlatform = container.TryResolve<core::IGraphicPlatformInfo>();
    _localization = container.TryResolve<core::ILocalizationController>();
    _analytics = container.TryResolve<core::IAnalyticsService>();
    _versions = container.TryResolve<core::IAdvertismentVersionHolder>();
}

void AppInfoDebugModule::InitInner() {
    CreateSeparator("Common");
    _graphicPlatformLabel = engine::Ref<DebugLabel>(CreateLabel("Graphic platform", ""));
    _languageLabel = engine::Ref<DebugLabel>(CreateLabel("Language", ""));
    _rawLanguageLabel = engine::Ref<DebugLabel>(CreateLabel("Raw language", ""));
    // The sink's name and version are read only here, so this row keeps its first text, as do the
    // adapter rows below.
    const std::string sink =
        _analytics ? std::string(_analytics->Name()) + " " + std::string(_analytics->Version()) : std::string();
    CreateLabel("Analytics", sink);
    if (_versions) {
        CreateSeparator("Advertisment");
        for (const auto& [name, version] : _versions->GetAdaptersVersions())
            CreateLabel(name, version);
    }
    Fill();
}

// Fills before showing, so a language changed while the module was hidden is up to date when it
// appears.
void AppInfoDebugModule::Show() {
    Fill();
    AbstractDebugModule::Show();
}

void AppInfoDebugModule::Fill() {
    if (auto* l = _graphicPlatformLabel.Get()) l->SetText(_graphicPlatform ? _graphicPlatform->GraphicPlatformName() : "");
    if (auto* l = _languageLabel.Get()) l->SetText(_localization ? _localization->CurrentLanguageCode() : "");
    if (auto* l = _rawLanguageLabel.Get()) l->SetText(_localization ? _localization->CurrentRawLanguageCode() : "");
}

} // namespace frontend
