#pragma once
#include <functional>

namespace frontend {

// The first-run questionnaire as the main menu sees it: whether it was ever finished, and opening it with
// the action its close runs. The questionnaire's own component implements it.
class ICustomizationPopup {
public:
    virtual ~ICustomizationPopup() = default;
    virtual bool IsCustomizationComplete() const = 0;
    virtual void Show(std::function<void()> closeCallback) = 0;
};

} // namespace frontend
