// The language settings as the localization loads them from the packed resources.
#include "core/localization/LocalizationLanguagesSettings.h"
#include "core/localization/LocalizationUtils.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The root is static and shared by all runs; a run puts its bytes at the same path before
    // loading.
    static const fuzzsupport::ResourceRoot root;
    root.Put(core::LocalizationUtils::SettingsPath, fuzzsupport::Text(data, size));
    const auto settings = core::LocalizationLanguagesSettings::Load(root.Resources());
    // Load answers with settings whatever the bytes are, and an empty list passes without a check.
    for (const auto& code : settings.SupportedLanguages())
        fuzzsupport::Check(settings.IsSupported(code), "a listed language is not supported");
    return 0;
}
