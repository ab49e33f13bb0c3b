#pragma once
#include <string>

namespace core {

// The graphics platform the install uses ("x1" or "x2"), as the graphics-platform controller chose it. The
// controller implements this; until it is bound, readers show nothing.
class IGraphicPlatformInfo {
public:
    virtual ~IGraphicPlatformInfo() = default;
    virtual std::string GraphicPlatformName() const = 0;
};

} // namespace core
