#pragma once

namespace engine {
class Container;
}

namespace gameplay {

// Scene installer of the main menu and the level scenes: the scene's voice-phrase queue, made with the scene
// container and taking part in its initialize, tick and dispose, and the right-or-wrong phrase picker, made
// on first use. Needs core::LevelChanger and core::SoundManager from the application container.
struct VoiceInstaller {
    static void Install(engine::Container& sceneContainer);
};

} // namespace gameplay
