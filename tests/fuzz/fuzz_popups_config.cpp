// The popups table, read from the packed resources the way the game reads it; a table that reads is saved
// to the app cache and reads back the same.
#include "core/files/FileManager.h"
#include "core/popups/PopupsConfigLoader.h"
#include "support/FuzzSupport.h"

using core::utils::FileManager;

namespace {
const fuzzsupport::ResourceRoot& Root() {
    static const fuzzsupport::ResourceRoot root;
    return root;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool configured =
        (FileManager::Configure(fuzzsupport::Scratch(), &Root().Resources()), true);
    (void)configured;
    Root().Put(core::PopupsConfigLoader::ConfigPath, fuzzsupport::Text(data, size));
    const std::vector<core::PopupData> table = core::PopupsConfigLoader::LoadConfig();
    if (table.empty()) return 0;
    fuzzsupport::Check(FileManager::Save("fuzz/Popups", table).Ok(), "a popups table cannot be saved");
    const auto again = FileManager::Load<std::vector<core::PopupData>>("fuzz/Popups");
    fuzzsupport::Check(again.Ok() && again.value && *again.value == table,
                       "a saved popups table reads back different");
    return 0;
}
