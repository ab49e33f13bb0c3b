#pragma once

namespace core {

// The two lengths a scroll area needs to know what it scrolls: its content and its visible window.
class IScrollLengths {
public:
    virtual ~IScrollLengths() = default;
    virtual void SetContentLength(float length) = 0;
    virtual void SetVisibleAreaLength(float length) = 0;
};

} // namespace core
