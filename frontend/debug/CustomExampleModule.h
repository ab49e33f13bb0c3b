#pragma once
#include "frontend/debug/AbstractDebugModule.h"

namespace frontend {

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
