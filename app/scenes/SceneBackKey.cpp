/*
 * Gives a scene its back key by creating an object with a UIItem and a button component, then
 * registering that item with BackButtonInstaller. The item's argument position selects its role:
 * second for going back, third for closing the app.
 */
#include "app/scenes/SceneBackKey.h"

#include "core/install/BackButtonInstaller.h"
#include "core/scenes/CloseAppButton.h"
#include "core/scenes/LevelChanger.h"
#include "core/scenes/LevelChangerButton.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"

namespace app {
namespace {

// Counts whatever is not the logo or the menu as a level, so a newly added id gets a way back to
// the menu by default.
bool IsLevel(core::LevelId level) {
    return level != core::LevelId::Logo && level != core::LevelId::MainMenu;
}

} // namespace

void SceneBackKey::Install(engine::World& world, engine::Container& c, core::LevelId level) {
    if (level == core::LevelId::MainMenu) return; // the menu installs its own order
    // Buttons without a collider: only the back key presses them.
    if (IsLevel(level)) {
        InstallBackToMenu(world, c);
        return;
    }
    engine::GameObject& object = world.CreateObject("CloseAppButton");
    auto& item = object.AddComponent<engine::UIItem>();
    object.AddComponent<core::CloseAppButton>().Inject(c);
    core::BackButtonInstaller::Install(c, nullptr, &item);
}

void SceneBackKey::InstallBackToMenu(engine::World& world, engine::Container& c) {
    engine::GameObject& object = world.CreateObject("BackButton");
    auto& item = object.AddComponent<engine::UIItem>();
    // The level changer is resolved, not tried, so the container must already reach one.
    auto& button =
        object.AddComponent<core::LevelChangerButton>(c.Resolve<core::LevelChanger>(), core::LevelId::MainMenu);
    button.Inject(c);
    core::BackButtonInstaller::Install(c, &item, nullptr);
}

} // namespace app
