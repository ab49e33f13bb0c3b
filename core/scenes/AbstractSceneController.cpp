/*
 * Looks up the shared services of a scene controller; an override of Inject must call this one, or
 * these members stay empty.
 */
#include "core/scenes/AbstractSceneController.h"

#include "core/debug/IDebugGameActions.h"
#include "core/scenes/LevelChanger.h"
#include "engine/Container.h"

namespace core::scenes {

void AbstractSceneController::Inject(engine::Container& container) {
    // TryResolve leaves null for an unbound service, so users check before calling.
    _gameActions = container.TryResolve<IDebugGameActions>();
    _levelChanger = container.TryResolve<LevelChanger>();
    _popupManager = engine::Ref<PopupManager>(container.TryResolve<PopupManager>());
    _soundManager = engine::Ref<SoundManager>(container.TryResolve<SoundManager>());
}

} // namespace core::scenes
