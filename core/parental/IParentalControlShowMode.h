#pragma once

namespace core {

// One way of putting the gate's question in front of the parent; bound by ParentalControlShowMode id.
class IParentalControlShowMode {
public:
    virtual ~IParentalControlShowMode() = default;
    virtual void Show() = 0;
};

} // namespace core
