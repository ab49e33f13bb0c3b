// A language's text table as the localization loads it from the packed resources.
#include "core/localization/LocalizationLanguage.h"
#include "core/localization/LocalizationUtils.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzsupport::ResourceRoot root;
    root.Put(core::LocalizationUtils::GetLanguageFileResourcesPath("xx"), fuzzsupport::Text(data, size));
    const auto table = core::LocalizationLanguage::Load(root.Resources(), "xx");
    if (table) fuzzsupport::Check(!table->LanguageCode().empty(), "a text table without a language code");
    return 0;
}
