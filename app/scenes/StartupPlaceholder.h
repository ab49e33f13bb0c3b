#pragma once
#include "core/scenes/LevelChanger.h"
#include "engine/Component.h"

namespace app {

// Stands in for the start-up window chain: shows the logo scene for a moment, then opens the main menu.
class StartupPlaceholder : public engine::Component {
public:
    static constexpr double ShowSeconds = 1.0;
    explicit StartupPlaceholder(core::LevelChanger& levelChanger) : _levelChanger(levelChanger) {}

protected:
    void Start() override {
        Invoke(ShowSeconds, [this] { _levelChanger.StartLoadLevel(core::LevelId::MainMenu, true); });
    }

private:
    core::LevelChanger& _levelChanger;
};

} // namespace app
