/*
 * Sets up a scene's speech around one shared voice manager. The right-or-wrong controller and the
 * popup voice both resolve that same single object, so their phrases meet in one place.
 */
#include "gameplay/install/VoiceInstaller.h"

#include "core/scenes/LevelChanger.h"
#include "core/sound/SoundManager.h"
#include "engine/Container.h"
#include "gameplay/voice/MurrelVoiceManager.h"
#include "gameplay/voice/PopupVoice.h"
#include "gameplay/voice/RightWrongVoiceController.h"

#include <memory>

namespace gameplay {

void VoiceInstaller::Install(engine::Container& sceneContainer) {
    // Bound under its interfaces as well as its own type, and made without waiting for someone to
    // ask for it.
    sceneContainer.BindInterfacesAndSelfTo<MurrelVoiceManager>()
        .FromFactory([](engine::Container& c) {
            return std::make_unique<MurrelVoiceManager>(c.Resolve<core::LevelChanger>(),
                                                        c.Resolve<core::SoundManager>());
        })
        .AsSingle()
        .NonLazy();
    sceneContainer.Bind<RightWrongVoiceController>()
        .FromFactory([](engine::Container& c) {
            return std::make_unique<RightWrongVoiceController>(c.Resolve<MurrelVoiceManager>(),
                                                               c.Resolve<core::SoundManager>());
        })
        .AsSingle();
    // Popups reach speech through the core interface alone, so code in core needs no gameplay
    // type.
    sceneContainer.Bind<core::IPopupVoice>()
        .To<PopupVoice>()
        .FromFactory([](engine::Container& c) { return std::make_unique<PopupVoice>(c.Resolve<MurrelVoiceManager>()); })
        .AsSingle();
}

} // namespace gameplay
