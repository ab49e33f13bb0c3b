// The mixer layout as the sound manager loads it from the packed resources.
#include "core/sound/SoundManager.h"
#include "engine/audio/MixerConfig.h"
#include "support/FuzzSupport.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzsupport::ResourceRoot root;
    // The extension is added here because LoadJson is given the path without it.
    root.Put(std::string(core::SoundManager::MixerPath) + ".json", fuzzsupport::Text(data, size));
    const auto document = root.Resources().LoadJson(core::SoundManager::MixerPath);
    if (!document) return 0;
    const auto config = engine::MixerConfig::FromJson(*document);
    if (!config) return 0;
    for (const auto& group : config->groups) {
        // The gain must stay within range for any volume that was read: a plain conversion of +6
        // dB would give about 2. NaN fails as well, since both comparisons are then false.
        const float gain = engine::DecibelsToGain(group.volumeDb);
        fuzzsupport::Check(gain >= 0.0f && gain <= 1.0f, "a mixer gain outside 0..1");
    }
    return 0;
}
