#pragma once

namespace core {

// A cross-promotion icon a scene may ask to appear. It lives in the monetization SDK, which the game layers
// cannot see.
class ICrosspromoIconButton {
public:
    virtual ~ICrosspromoIconButton() = default;
    // Shows the icon only when an icon of its kind is available and cached.
    virtual void CheckForShow() = 0;
};

} // namespace core
