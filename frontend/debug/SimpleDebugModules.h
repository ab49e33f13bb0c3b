#pragma once
#include "frontend/debug/AbstractDebugModule.h"

namespace core {
class LevelChanger;
class PopupManager;
} // namespace core

namespace frontend {

struct PopupsDefaultParams;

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

// "Custome Module Example": how to write a module: a counter and two buttons.
class CustomExampleModule : public AbstractDebugModule {
public:
    std::string ModuleName() const override { return "Custome Module Example"; }
    void IncValue();
    void DecValue();
    int Value() const { return _value; }

protected:
    void InitInner() override;

private:
    engine::Ref<DebugLabel> _label;
    int _value = 0;
};

} // namespace frontend
