#pragma once
#include "core/parental/IParentalControlShowMode.h"

#include <memory>

namespace engine {
class Container;
}

namespace core {

// Asks the question in the parental popup (PopupParentControlAge).
class PopupParentalControl : public IParentalControlShowMode {
public:
    // The popup stack is looked up when asked, since the gate is made before the popups are bound.
    explicit PopupParentalControl(engine::Container& container) : _container(container) {}
    static std::unique_ptr<PopupParentalControl> Create(engine::Container& container) {
        return std::make_unique<PopupParentalControl>(container);
    }
    void Show() override;

private:
    engine::Container& _container; // the application container: it outlives the gate
};

} // namespace core
