/*
 * Finds the click sound service and plays it ahead of a click's action.
 */
#include "core/ui/AbstractButton.h"

#include "core/ui/IButtonSound.h"
#include "engine/Container.h"

namespace core {

void AbstractButton::Inject(engine::Container& container) {
    // When none is bound, a sound set earlier stays.
    if (auto* sound = container.TryResolve<IButtonSound>()) _soundManager = sound;
}

void AbstractButton::Action() {
    if (_touchSound && _soundManager) _soundManager->PlayButtonSound(ClickSoundKey);
    ButtonAction();
}

} // namespace core
