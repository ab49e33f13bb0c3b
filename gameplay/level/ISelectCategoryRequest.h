#pragma once

namespace gameplay {

// Asks the main menu to open its category choice the next time it is shown. Bound by the menu layer.
class ISelectCategoryRequest {
public:
    virtual ~ISelectCategoryRequest() = default;
    virtual void ForceShowSelectCategory() = 0;
};

} // namespace gameplay
