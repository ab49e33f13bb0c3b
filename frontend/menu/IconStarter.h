#pragma once
#include "core/debug/RuntimeEnvironment.h"
#include "engine/Component.h"
#include "engine/Container.h"

namespace core {
class ICrosspromoIconButton;
}

namespace gameplay {
class CurrentCycle;
}

namespace frontend {

// Lets the menu's cross-promotion icon appear once the child has finished enough chains (always in the
// editor).
class IconStarter : public engine::Component {
public:
    // The bound CurrentCycle; the platform from the bound core::RuntimeEnvironment, else the device's.
    void Inject(engine::Container& container);
    // The icon lives in the scene as long as the starter does, or longer.
    void SetCrosspromoIcon(core::ICrosspromoIconButton* icon) { _crosspromoIcon = icon; }
    int RequiredCycle() const { return _requiredCycle; }
    void SetRequiredCycle(int cycles) { _requiredCycle = cycles; }

protected:
    void Start() override;

private:
    const gameplay::CurrentCycle* _currentCycle = nullptr;
    core::ICrosspromoIconButton* _crosspromoIcon = nullptr;
    core::RuntimeEnvironment _environment;
    int _requiredCycle = 3;
};

} // namespace frontend
