#pragma once
#include "core/debug/RuntimeEnvironment.h"
#include "core/ui/AbstractButton.h"
#include "core/ui/LinkServices.h"

#include <string>
#include <string_view>

namespace core {
class IDebugService;
}

namespace frontend {

// Base of the menu's store buttons: a click goes through the parental gate, then the internet check (the
// lost-internet dialog when offline), and only then logs its line in green and runs the transition.
class StoreLinkButton : public core::AbstractButton {
public:
    // The bound IDebugService and the link services (gate, internet check, link opener); the platform from
    // the bound core::RuntimeEnvironment, else the engine's device.
    void Inject(engine::Container& container) override;
    core::LinkServices& Links() { return _links; }
    const core::RuntimeEnvironment& Environment() const { return _environment; }

protected:
    void ButtonAction() override;
    virtual std::string_view LogLine() const = 0;
    virtual void Transition() = 0;

    core::IDebugService* DebugService() const { return _debugService; }

private:
    core::IDebugService* _debugService = nullptr;
    core::LinkServices _links;
    core::RuntimeEnvironment _environment;
};

} // namespace frontend
