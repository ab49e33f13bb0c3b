#pragma once

namespace engine {
class Container;
class UIItem;
} // namespace engine

namespace core {

// A scene's back key: its back button and close-app button (either may be null) under their identifiers,
// and the controller that turns the key into one of their clicks, eager.
struct BackButtonInstaller {
    static void Install(engine::Container& sceneContainer, engine::UIItem* backButton,
                        engine::UIItem* closeAppButton);

protected:
    // Only the two buttons, each when given: for installers that bind a controller of their own.
    static void BindButtons(engine::Container& sceneContainer, engine::UIItem* backButton,
                            engine::UIItem* closeAppButton);
};

} // namespace core
