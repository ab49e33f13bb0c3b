#pragma once
#include "engine/Container.h"
#include "engine/Engine.h"

namespace core {

// Keeps the screen from dimming once initialized. The composition root does the same directly, so nothing
// binds this.
class ScreenNeverSleep : public engine::IInitializable {
public:
    explicit ScreenNeverSleep(engine::Engine& engine) : _engine(engine) {}
    void Initialize() override { _engine.SetScreenNeverSleeps(true); }

private:
    engine::Engine& _engine;
};

} // namespace core
