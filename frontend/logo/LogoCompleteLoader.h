#pragma once
#include "core/scenes/LevelId.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"

namespace core {
class LevelChanger;
}

namespace frontend::logo {

class LogoController;

// Starts the start-up chain once the scene's objects are all made, and loads the next level at its end.
class LogoCompleteLoader : public engine::Component {
public:
    LogoCompleteLoader(core::LevelChanger& levelChanger, LogoController& logoController,
                       core::LevelId levelId = core::LevelId::MainMenu, bool withScreenLogo = true);

protected:
    void Start() override;

private:
    void LoadMainMenu();

    core::LevelChanger& _levelChanger;
    engine::Ref<LogoController> _logoController;
    core::LevelId _levelId;
    bool _withScreenLogo;
    engine::Subscription _end;
};

} // namespace frontend::logo
