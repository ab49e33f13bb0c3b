#pragma once
#include "frontend/debug/AbstractDebugModule.h"

namespace core {
class PopupManager;
}

namespace frontend {

struct PopupsDefaultParams;

// "Popups": one button per popup; a tap shows it with its default arguments and closes the panel.
class PopupsDebugModule : public AbstractDebugModule {
public:
    void Inject(DebugPanel& panel, DebugFactory& factory, engine::Container& container) override;
    std::string ModuleName() const override { return "Popups"; }

protected:
    void InitInner() override;

private:
    core::PopupManager* _popupManager = nullptr;
    PopupsDefaultParams* _params = nullptr;
};

} // namespace frontend
