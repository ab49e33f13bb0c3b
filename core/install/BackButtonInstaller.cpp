/*
 * Puts a scene's buttons into its container under their identifiers, then binds the controller,
 * which is built from that same container.
 */
#include "core/install/BackButtonInstaller.h"

#include "core/scenes/BackButtonController.h"
#include "engine/Container.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"

namespace core {

void BackButtonInstaller::BindButtons(engine::Container& c, engine::UIItem* backButton,
                                      engine::UIItem* closeAppButton) {
    // FromInstance takes a reference, so a null button must be skipped here; its identifier then
    // stays unbound.
    if (backButton)
        c.Bind<engine::UIItem>().WithId(BackButtonController::BackButtonId).FromInstance(*backButton);
    if (closeAppButton)
        c.Bind<engine::UIItem>().WithId(BackButtonController::CloseAppButtonId).FromInstance(*closeAppButton);
}

void BackButtonInstaller::Install(engine::Container& c, engine::UIItem* backButton,
                                  engine::UIItem* closeAppButton) {
    BindButtons(c, backButton, closeAppButton);
    // Install binds the buttons first, so they are already there when the controller is made.
    c.BindInterfacesAndSelfTo<BackButtonController>()
        .FromFactory(
            [](engine::Container& container) { return BackButtonController::FromContainer(container); })
        .AsSingle()
        .NonLazy();
}

} // namespace core
