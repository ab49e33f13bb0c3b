/*
 * Links the start-up chain to level loading: it listens for the chain's end, sets the chain going
 * and then asks for the configured level.
 */
#include "frontend/logo/LogoCompleteLoader.h"

#include "core/scenes/LevelChanger.h"
#include "frontend/logo/LogoController.h"

namespace frontend::logo {

LogoCompleteLoader::LogoCompleteLoader(core::LevelChanger& levelChanger, LogoController& logoController,
                                       core::LevelId levelId, bool withScreenLogo)
    : _levelChanger(levelChanger), _logoController(&logoController), _levelId(levelId),
      _withScreenLogo(withScreenLogo) {}

void LogoCompleteLoader::Start() {
    if (!_logoController) return;
    // Subscribed before the chain starts, because with no window to show OnEnd is raised inside
    // ShowNextWindow and would be missed.
    _end = _logoController->OnEnd.Subscribe([this] { LoadMainMenu(); });
    _logoController->ShowNextWindow();
}

void LogoCompleteLoader::LoadMainMenu() {
    // Dropped first, so a second OnEnd, for example from CompleteLogo, cannot start the load
    // twice.
    _end.Reset();
    _levelChanger.StartLoadLevel(_levelId, _withScreenLogo);
}

} // namespace frontend::logo
