#pragma once
#include <functional>

namespace gameplay {

// The cross-promotion's big end-of-game icon, reached through this port since the game layers cannot see
// the SDK. Unbound: never shown.
class IBigIconController {
public:
    virtual ~IBigIconController() = default;
    // A persisted flag: the icon may be offered from now on.
    virtual void SetAvailable(bool available) = 0;
    // True when the icon is shown; onHide then runs once it is hidden.
    virtual bool TryToShow(std::function<void()> onHide) = 0;
};

} // namespace gameplay
