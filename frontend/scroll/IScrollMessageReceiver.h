#pragma once
#include <string_view>

namespace frontend {

class ScrollableArea;

// A component on a scroll area's message target (the object of its touch surface) that wants the area's
// scroll message: the method name the area was given, and the area itself, at every change of position.
class IScrollMessageReceiver {
public:
    virtual ~IScrollMessageReceiver() = default;
    virtual void OnScrollMessage(std::string_view methodName, ScrollableArea& area) = 0;
};

} // namespace frontend
