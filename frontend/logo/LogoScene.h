#pragma once
#include "frontend/logo/WindowAskForConsent.h"

namespace engine {
class Container;
class World;
} // namespace engine

namespace frontend::logo {

// The logo scene: the start-up windows in their order (the maker's logo, the partner's logo, consent, the
// age by text field, the age by number pad, terms of use) and the loader that runs them and then opens the
// main menu.
struct LogoScene {
    static constexpr float CameraSize = 7.68f; // half the visible height
    static constexpr float LogoDelay = 2.4f;

    static void Build(engine::World& world, engine::Container& container,
                      WindowAskForConsent::ConsentStore consent);
};

} // namespace frontend::logo
