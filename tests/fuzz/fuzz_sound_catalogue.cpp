// The sound catalogue as the sound manager loads it from the packed resources.
#include "core/sound/SoundConfigLoader.h"
#include "support/FuzzSupport.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzsupport::ResourceRoot root;
    root.Put(core::SoundsConfigPath, fuzzsupport::Text(data, size));
    for (const core::SoundItem& item : core::SoundConfigLoader::LoadConfig(root.Resources()))
        fuzzsupport::Check(!std::isnan(item.Volume), "a sound read with a volume that is not a number");
    return 0;
}
