#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "frontend/logo/AbstractLogoWindow.h"

#include <vector>

namespace frontend::logo {

// Runs the start-up windows one after another, in the order they were added: each time the first one that
// still needs showing and has not been shown. OnEnd when none is left.
class LogoController : public engine::Component {
public:
    engine::Event<> OnEnd;

    void AddWindow(AbstractLogoWindow& window) { _logoWindows.emplace_back(&window); }
    AbstractLogoWindow* CurrentWindow() const { return _currentWindow.Get(); }

    void ShowNextWindow();
    void StartLogoCycle() { ShowNextWindow(); }
    void CompleteLogo() { OnEnd.Raise(); }

private:
    void CompleteWindow();

    std::vector<engine::Ref<AbstractLogoWindow>> _logoWindows;
    engine::Ref<AbstractLogoWindow> _currentWindow;
    engine::Subscription _windowEnd;
};

} // namespace frontend::logo
