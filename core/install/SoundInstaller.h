#pragma once
#include "core/sound/SoundManager.h"

namespace engine {
class Container;
}

namespace core {

// Step 5 of the composition: the saved sound settings, the sound service, then the voice scheduler.
struct SoundInstaller {
    // Needs engine::PreferenceStore, engine::Resources, engine::World (the container's), LevelChanger and the
    // audio system: an engine::AudioSystem binding when there is one, else engine::Engine's.
    // languageCode: empty reads the saved language (until the localization controller provides it).
    // Registers the player template "Sounds/SoundItemPoolObject" when the world has none.
    static void Install(engine::Container& container, SoundLanguageCode languageCode = {});
};

} // namespace core
