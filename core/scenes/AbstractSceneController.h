#pragma once
#include "core/popups/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "engine/Component.h"
#include "engine/Trackable.h"

namespace engine {
class Container;
}

namespace core {
class IDebugGameActions;
class LevelChanger;
} // namespace core

namespace core::scenes {

// The base of a template scene's controller: the services a scene reaches for, and what the scene's back
// button does.
class AbstractSceneController : public engine::Component {
public:
    // Takes what is bound; each may be missing (the debug panel's action strip in a build without one).
    virtual void Inject(engine::Container& container);

    virtual void BackButtonAction() {}

protected:
    // Application services: they outlive every scene object.
    IDebugGameActions* _gameActions = nullptr;
    LevelChanger* _levelChanger = nullptr;
    engine::Ref<PopupManager> _popupManager;
    engine::Ref<SoundManager> _soundManager;
};

} // namespace core::scenes
