#pragma once
#include "frontend/debug/AbstractDebugModule.h"

namespace core {
class LevelChanger;
}

namespace frontend {

// "Scenes": one button per scene; a tap loads it without the load screen and closes the panel.
class ScenesDebugModule : public AbstractDebugModule {
public:
    void Inject(DebugPanel& panel, DebugFactory& factory, engine::Container& container) override;
    std::string ModuleName() const override { return "Scenes"; }

protected:
    void InitInner() override;

private:
    core::LevelChanger* _levelChanger = nullptr;
};

} // namespace frontend
