/*
 * Both buttons hand their level to the changer, which drops the request while another load runs.
 */
#include "core/scenes/LevelChangerButton.h"

#include "core/scenes/LevelChanger.h"

namespace core {

void LevelChangerButton::LoadLevel() { _levelCanger.StartLoadLevel(_levelId, _withLoadScreen); }

void LevelChangerReloadSceneButton::ButtonAction() {
    _levelCanger.StartLoadLevel(_levelCanger.CurrentLevel(), _withLoadScreen);
}

} // namespace core
